/*
 * Adds up and averages lists of numbers.
 */
#include "core/extensions/ListExtensions.h"

#include <numeric>

namespace Quarvel::Core::Extensions::ListMathExtensions {

// The unsigned start value makes the addition unsigned, so overflow wraps instead of being
// undefined: 2147483647 + 1 gives -2147483648.
int Sum(const std::vector<int>& list) { return static_cast<int>(std::accumulate(list.begin(), list.end(), 0u)); }

float Sum(const std::vector<float>& list) { return std::accumulate(list.begin(), list.end(), 0.0f); }

// The size is cast to int because dividing by an unsigned size would turn a negative sum into a
// huge positive one; -6 over 4 items gives -1.
int Avg(const std::vector<int>& list) { return list.empty() ? 0 : Sum(list) / static_cast<int>(list.size()); }

float Avg(const std::vector<float>& list) { return Sum(list) / static_cast<float>(list.size()); }

}  // namespace Quarvel::Core::Extensions::ListMathExtensions

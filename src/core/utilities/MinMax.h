#pragma once

#include "engine/base/Random.h"
#include "engine/types/TypeBuilder.h"

namespace Quarvel::Core {

/// A range, both ends included, that gives a new random number each time it is read.
template <class T>
struct MinMax {
    static void Describe(TypeBuilder<MinMax>& type) { type.Field("min", &MinMax::min).Field("max", &MinMax::max); }

    T Value() const { return Random::Range(min, std::is_integral_v<T> ? max + 1 : max); }
    operator T() const { return Value(); }

    T min{};
    T max{};
};

using MinMaxFloat = MinMax<float>;
using MinMaxInt = MinMax<int>;

}  // namespace Quarvel::Core

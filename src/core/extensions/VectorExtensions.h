#pragma once

#include "engine/base/Math.h"

namespace VectorExtensions {

/// 1 for zero and above, else -1, on each axis.
inline Vec3 Sign(Vec3 vector) { return glm::step(0.0f, vector) * 2.0f - 1.0f; }

inline Vec3 Abs(Vec3 vector) { return glm::abs(vector); }

}  // namespace VectorExtensions

namespace Quarvel::Core::Extensions::VectorExtensions {

/// Holds the length of a vector of any size between the bounds. A zero vector stays zero.
template <class Vector>
Vector Clamp(Vector vector, float minMagnitude, float maxMagnitude) {
    const float length = glm::length(vector);
    return length == 0 ? vector : vector * (::Clamp(length, minMagnitude, maxMagnitude) / length);
}

}  // namespace Quarvel::Core::Extensions::VectorExtensions

#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// The nearest `int`. Sums of money and products of times are made in 64 bits and brought back with this.
constexpr int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

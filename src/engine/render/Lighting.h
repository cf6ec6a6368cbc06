#pragma once

#include <array>

#include "engine/base/Math.h"

/// The light that falls on what one camera sees, as the lit shader takes it; by default a warm evening.
struct Lighting {
    static constexpr int mostLamps = 4;

    Vec4 towardsSun{-0.46f, 0.72f, -0.52f, 0};
    Vec4 sunColor{0.56f, 0.48f, 0.35f, 0};
    Vec4 skyColor{0.64f, 0.60f, 0.64f, 0};
    Vec4 groundColor{0.44f, 0.36f, 0.44f, 0};
    std::array<Vec4, mostLamps> lampPlaces{};  ///< w is 1 / range.
    std::array<Vec4, mostLamps> lampColors{};
    int lampCount = 0;
};

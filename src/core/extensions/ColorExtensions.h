/*
 * Formats a colour's red, green and blue as hexadecimal text, leaving out alpha.
 */
#pragma once

#include <fmt/format.h>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace ColorExtensions {

/// "RRGGBB".
inline std::string ToHexString(Color color) {
    // Clamping keeps each channel to two digits: 1.2 would otherwise give 306, which prints as
    // "132".
    const auto toByte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", toByte(color.r), toByte(color.g), toByte(color.b));
}

}  // namespace ColorExtensions

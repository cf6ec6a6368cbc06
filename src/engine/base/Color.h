/*
 * A plain colour value whose arithmetic treats alpha like the other channels and clamps nothing,
 * so that a sum or difference may leave the range from 0 to 1.
 */
#pragma once

#include <optional>
#include <string_view>

/// A colour with straight (not premultiplied) alpha; channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    // Red is in bits 16 to 23, green in 8 to 15, blue below; higher bits are ignored. 0xFF8000
    // gives 1, 128/255 and 0.
    static constexpr Color FromRgb(unsigned rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
constexpr Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, clear{0, 0, 0, 0}, grey{0.5f, 0.5f, 0.5f, 1};
constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
}  // namespace Colors

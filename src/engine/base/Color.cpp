/*
 * Reads a hex colour by its number of digits, and refuses text with anything else in it.
 */
#include "engine/base/Color.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        // One digit is a whole channel here: "#F80" gives 15/15, 8/15 and 0.
        case 3: return Color{(value >> 8) / 15.0f, (value >> 4 & 15) / 15.0f, (value & 15) / 15.0f, 1};
        case 6: return FromRgb(value);
        case 8: return FromRgb(value >> 8, (value & 255) / 255.0f);
        default: return std::nullopt;
    }
}

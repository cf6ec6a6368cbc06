#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace Quarvel::Localization::Utils::EnumUtils {

/// The index of the name that the text matches, or the 16-bit number that it holds.
std::optional<uint16_t> ParseValue(std::span<const std::string_view> names, std::string_view text, bool ignoreCase);

/// For an enumeration numbered from 0 in the order of `names`. On failure the result is its first member.
template <class T>
requires std::is_enum_v<T>
bool TryParse(std::span<const std::string_view> names, std::string_view text, bool ignoreCase, T& result) {
    const std::optional<uint16_t> value = ParseValue(names, text, ignoreCase);
    result = static_cast<T>(value.value_or(0));
    return value.has_value();
}

}  // namespace Quarvel::Localization::Utils::EnumUtils

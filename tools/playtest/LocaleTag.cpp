/*
 * Splits a tag at its first hyphen or underscore, checks both parts and evens out their case, so
 * "EN_us" gives "en" and "US". Everything after the separator must be the country, so a tag of
 * three parts is refused.
 */
#include "playtest/LocaleTag.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Strings.h"

namespace {

bool IsMadeOf(std::string_view text, std::size_t length, int (*isKind)(int)) {
    // The cast matters because isalpha and isdigit are undefined for negative values, which a
    // plain char may hold.
    return text.size() == length &&
           std::ranges::all_of(text, [&](char c) { return isKind(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

std::optional<DeviceLocale> ParseLocaleTag(std::string_view text) {
    const std::size_t separator = text.find_first_of("-_");
    const std::string_view language = text.substr(0, separator);
    const std::string_view country = separator == text.npos ? "" : text.substr(separator + 1);
    const bool isLanguage = IsMadeOf(language, 2, isalpha) || IsMadeOf(language, 3, isalpha);
    // A bare language passes, but "en-" fails, since its empty country has neither two letters nor
    // three digits.
    const bool isCountry = separator == text.npos || IsMadeOf(country, 2, isalpha) || IsMadeOf(country, 3, isdigit);
    if (!isLanguage || !isCountry) return std::nullopt;
    // A phone writes the language in small letters and the country in capitals, whichever way they were typed.
    return DeviceLocale{Strings::ToLower(language), Strings::ToUpper(country)};
}

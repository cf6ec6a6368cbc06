/*
 * Parses an enumeration member from its name or its number, trying the names first.
 */
#include "localisation/culture/EnumUtils.h"

#include <limits>

#include "engine/base/Strings.h"

namespace Quarvel::Localization::Utils::EnumUtils {

std::optional<uint16_t> ParseValue(std::span<const std::string_view> names, std::string_view text, bool ignoreCase) {
    const std::string wanted(Strings::Trim(text));
    for (size_t index = 0; index < names.size(); ++index) {
        if (ignoreCase ? Strings::EqualIgnoringCase(names[index], wanted) : names[index] == wanted) {
            return static_cast<uint16_t>(index);
        }
    }
    const std::optional<int> number = Strings::ParseInt(wanted);
    // The range is checked before the cast, which would wrap 65537 round to 1. A number needs no
    // name to pass, so 419 is accepted.
    if (number && *number >= 0 && *number <= std::numeric_limits<uint16_t>::max()) {
        return static_cast<uint16_t>(*number);
    }
    return std::nullopt;
}

}  // namespace Quarvel::Localization::Utils::EnumUtils

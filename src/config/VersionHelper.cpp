/*
 * Compares versions number by number rather than as text, so "1.10" is newer than "1.9".
 */
#include "config/VersionHelper.h"

#include <array>

#include "engine/base/Strings.h"

namespace {

std::array<int, 3> NumbersOf(std::string_view version) {
    const std::vector<std::string> parts = Strings::Split(version, '.');
    std::array<int, 3> numbers{};
    // "1.2" becomes {1, 2, 0} and equals "1.2.0"; a fourth part is ignored.
    for (std::size_t i = 0; i < std::min(parts.size(), numbers.size()); ++i) {
        numbers[i] = Strings::ParseInt(parts[i]).value_or(0);
    }
    return numbers;
}

}  // namespace

bool VersionHelper::IsVersionValid(std::string_view version, std::string_view minVersion) {
    return NumbersOf(version) >= NumbersOf(minVersion);
}

/*
 * Turns dotted version texts into lists of numbers and compares the lists. Empty texts are settled
 * before parsing, so they never reach the parser, which throws on them.
 */
#include "core/utilities/VersionUtils.h"

#include <stdexcept>
#include <vector>

#include "engine/base/Strings.h"

namespace Quarvel::Core::VersionUtils {
namespace {

std::vector<int> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    bool isValid = true;
    for (const auto& part : Strings::Split(text, '.')) {
        // A part that does not parse becomes -1, so the sign test below rejects it together with
        // negative numbers.
        numbers.push_back(Strings::ParseInt(part).value_or(-1));
        isValid = isValid && numbers.back() >= 0;
    }
    if (!isValid || numbers.size() < 2 || numbers.size() > 4) {
        throw std::invalid_argument("Not a version number: " + std::string(text));
    }
    return numbers;
}

}  // namespace

int CompareVersion(std::string_view versionString1, std::string_view versionString2) {
    if (versionString1.empty() || versionString2.empty()) {
        // Two empty texts give 1 - 1 = 0; an empty first text alone gives 0 - 1 = -1.
        return int{versionString2.empty()} - int{versionString1.empty()};
    }
    const std::vector<int> first = ParseVersion(versionString1);
    const std::vector<int> second = ParseVersion(versionString2);
    // Vectors compare number by number and then by length, so 1.10 is above 1.9.
    return int{first > second} - int{first < second};
}

}  // namespace Quarvel::Core::VersionUtils

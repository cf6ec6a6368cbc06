/*
 * Turns byte counts into short text by choosing a unit, dividing and grouping the digits.
 */
#include "core/extensions/ScalarExtensions.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quarvel::Core::Extensions::ScalarExtensions {
namespace {

struct Unit {
    int64_t size;
    const char* suffix;
};

// Must stay ordered from largest to smallest, since ToFileSize takes the first unit that fits.
constexpr Unit units[] = {{1 << 30, "GB"}, {1 << 20, "MB"}, {1 << 10, "kB"}};

std::string WithGroupSeparators(double value, int precision) {
    std::string text = fmt::format("{:.{}f}", value, precision);
    const size_t firstDigit = value < 0 ? 1 : 0;
    // Works leftwards from the decimal point, or from the end if there is none: "1234567.50"
    // becomes "1234,567.50", then "1,234,567.50". Counting from the first digit keeps "-123" from
    // becoming "-,123".
    for (size_t end = std::min(text.find('.'), text.size()); end > firstDigit + 3; end -= 3) {
        text.insert(end - 3, 1, ',');
    }
    return text;
}

}  // namespace

std::string ToFileSize(int64_t bytes, int precision) {
    for (const Unit& unit : units) {
        // Strictly greater, so an exact unit stays in the smaller one: 1048576 gives "1,024.00kB".
        // Negative counts match no unit and are shown in bytes.
        if (bytes > unit.size) {
            return WithGroupSeparators(static_cast<double>(bytes) / static_cast<double>(unit.size), precision) +
                   unit.suffix;
        }
    }
    return WithGroupSeparators(static_cast<double>(bytes), precision) + " B";
}

}  // namespace Quarvel::Core::Extensions::ScalarExtensions

/*
 * Cuts attribute texts into pieces and turns single pieces into values, throwing a
 * LevelFormatError that quotes the text when it cannot be read.
 */
#include "board/level_text/LevelText.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/Strings.h"

namespace LevelText {

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const size_t end = text.find_first_of(separators, start);
        // For the last piece `end` is npos: substr then stops at the end of the text, and the next
        // search finds nothing, which ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

int ReadInt(std::string_view text) {
    if (const std::optional<int> number = Strings::ParseInt(text)) return *number;
    throw LevelFormatError(fmt::format("'{}' is not an integer", text));
}

float ReadFloat(std::string_view text) {
    // An infinity or NaN is refused even if it parses.
    if (const std::optional<float> number = Strings::ParseFloat(text); number && std::isfinite(*number)) return *number;
    throw LevelFormatError(fmt::format("'{}' is not a number", text));
}

bool ReadBool(std::string_view text) {
    if (const std::optional<bool> truth = Strings::ParseBool(text)) return *truth;
    throw LevelFormatError(fmt::format("'{}' is neither True nor False", text));
}

}  // namespace LevelText

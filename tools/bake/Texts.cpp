/*
 * Joins text files of KEY [[text]] entries into one, with a line break after each entry and the
 * comments dropped. A view of the unread rest moves through each file, past blanks and comments
 * and then over one entry at a time. Keys must be unique across all the files together, and an
 * error names the file and line.
 */
#include "bake/Texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace {

constexpr std::string_view blanks = " \t\r\n";

struct Entry {
    std::string_view key;
    std::string_view text;
};

void SkipBlanksAndComments(std::string_view& rest) {
    while (true) {
        // When nothing is found the position is npos; the limit turns that into "take everything".
        // A comment is cut up to its line break, which the next round skips as a blank.
        rest.remove_prefix(std::min(rest.find_first_not_of(blanks), rest.size()));
        if (!rest.starts_with('#')) {
            return;
        }
        rest.remove_prefix(std::min(rest.find('\n'), rest.size()));
    }
}

Entry TakeEntry(std::string_view& rest) {
    const size_t keyEnd = rest.find_first_of(" \t\r\n[");
    const size_t open = rest.find("[[");
    // Only blanks, line breaks included, may stand between the key and its brackets, so the first
    // other character after the key must be where "[[" begins.
    if (keyEnd == 0 || open == std::string_view::npos || rest.find_first_not_of(blanks, keyEnd) != open) {
        throw std::runtime_error("expected KEY [[text]]");
    }
    const size_t close = rest.find("]]", open);
    // A second "[[" before the closing brackets means that the first text was never closed, as in
    // A [[one B [[two]]. Without this check the text of A would swallow the entry of B.
    if (close == std::string_view::npos || rest.find("[[", open + 2) < close) {
        throw std::runtime_error("the text is not closed with ]]");
    }
    const Entry entry{rest.substr(0, keyEnd), rest.substr(open + 2, close - open - 2)};
    rest.remove_prefix(close + 2);
    return entry;
}

}  // namespace

std::string JoinTexts(const std::vector<SourceFile>& files) {
    std::string joined;
    // The keys are views into the texts of `files`, which outlive this map.
    std::map<std::string_view, std::string> placeByKey;
    for (const SourceFile& file : files) {
        std::string_view rest = file.text;
        for (SkipBlanksAndComments(rest); !rest.empty(); SkipBlanksAndComments(rest)) {
            // `rest` still points into the file's text, so the line breaks before it give the
            // line. This has to be worked out before the entry is taken, which moves `rest` on.
            const auto line = std::count(file.text.data(), rest.data(), '\n') + 1;
            const std::string place = fmt::format("{}:{}", file.path.string(), line);
            const Entry entry = At(place, [&] { return TakeEntry(rest); });
            if (const auto [first, isNew] = placeByKey.emplace(entry.key, place); !isNew) {
                throw std::runtime_error(fmt::format("{}: {} is already at {}", place, entry.key, first->second));
            }
            joined += fmt::format("{}\t[[{}]]\n", entry.key, entry.text);
        }
    }
    return joined;
}

/*
 * Turns tagged UTF-8 into a flat list of characters, each with the look in force where it stood.
 * The parser walks the text once: a tag that `ApplyTag` accepts changes the current look or adds a
 * character, and all else is decoded one code point at a time. Colors nest on a stack, while each
 * other look has a single current value.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <bit>

#include "engine/base/Strings.h"

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

// Deep enough to be read on parchment.
constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"red", "#D8382F"},    {"green", "#3C9448"}, {"blue", "#2F6FD0"},  {"yellow", "#F5C842"}, {"orange", "#E8862A"},
    {"purple", "#8A4FC0"}, {"grey", "#808080"},  {"white", "#FFFFFF"}, {"black", "#000000"},
};

// Needs a text that is not empty, and takes at least one byte, so the parser's loop always ends.
// The bytes C3 A9 start with two set bits, leave 3 from the lead and give 3 * 64 + 41 = 233, an é.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacementCharacter;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, to be read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacementCharacter;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<int> ReadNumber(std::string_view text) {
    const std::optional<int> number = Strings::ParseInt(text);
    // An empty optional compares as less than zero, so a failed parse and a negative number both
    // give nothing.
    return number >= 0 ? number : std::nullopt;
}

std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, digits] : namedColors) {
        if (text == name) text = digits;
    }
    return Color::Parse(text);
}

std::string_view Unquoted(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

/// Walks a text once, keeping track of the tags that are open.
class Parser {
public:
    RichText Parse(std::string_view text, bool withTags) {
        while (!text.empty()) {
            const size_t end = withTags && text.front() == '<' ? text.find('>') : std::string_view::npos;
            // When a tag is refused, only its "<" is taken as text and the rest is read again. In
            // "< <b>" the first try is " <b", which fails, and the real tag is still found.
            if (end != std::string_view::npos && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else if (const char32_t code = TakeCodePoint(text); code != U'\r') {
                // A carriage return is taken but not added, so CRLF gives one line break.
                Add(code);
            }
        }
        return std::move(result);
    }

private:
    RichText::Character& Add(char32_t code) {
        RichText::Character& character = result.characters.emplace_back(look);
        character.code = code;
        // With no color open the character's own stays empty, which leaves the choice to the style
        // when it is drawn.
        if (!colors.empty()) character.color = colors.back();
        return character;
    }

    bool ApplyTag(std::string_view tag) {
        const size_t equals = tag.find('=');
        if (equals != std::string_view::npos) return Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));

        const bool closes = tag.starts_with('/');
        const std::string_view name = tag.substr(closes ? 1 : 0);
        // These three are switches, not counters: in "<b><b>x</b>y" the y is already plain.
        if (name == "b") {
            look.bold = !closes;
        } else if (name == "i") {
            look.italic = !closes;
        } else if (name == "u") {
            look.underlined = !closes;
        } else if (tag == "br") {
            Add(U'\n');
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
            look.scale = 1;
        } else if (tag == "/link") {
            look.link = -1;
        } else {
            return false;
        }
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "color") {
            const std::optional<Color> color = ReadColor(value);
            if (color) colors.push_back(*color);
            return color.has_value();
        }
        if (name == "sprite" || name == "sprite index") {
            const std::optional<int> index = ReadNumber(value);
            // A sprite is a character with code 0, so it carries the link and scale around it like
            // a letter.
            if (index) Add(0).sprite = *index;
            return index.has_value();
        }
        if (name == "size" && value.ends_with('%')) {
            const std::optional<int> percent = ReadNumber(value.substr(0, value.size() - 1));
            if (percent) look.scale = *percent / 100.0f;
            return percent.has_value();
        }
        if (name == "link") {
            // The index is taken before the link is appended, so it names the new entry.
            look.link = static_cast<int>(result.links.size());
            result.links.emplace_back(value);
            return true;
        }
        return false;
    }

    RichText result;
    RichText::Character look;
    std::vector<Color> colors;
};

}  // namespace

RichText RichText::Parse(std::string_view text, bool withTags) { return Parser().Parse(text, withTags); }

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

/// A text with its tags resolved into the look of each character.
struct RichText {
    struct Character {
        char32_t code = 0;
        int sprite = -1;  ///< One of the font's inline sprites, in place of a letter.
        int link = -1;    ///< An index into `links`.
        std::optional<Color> color;
        float scale = 1;
        bool bold = false;
        bool italic = false;
        bool underlined = false;
    };

    /// Reads UTF-8 with the tags color, size (in percent), b, i, u, br, link and sprite.
    /// Anything else in angle brackets stays as written, and so does every tag when `withTags` is off.
    static RichText Parse(std::string_view text, bool withTags = true);

    std::vector<Character> characters;
    std::vector<std::string> links;
};

#pragma once

#include <string>
#include <vector>

#include "engine/render/BakedData.h"

/// The measures of a baked font, in pixels of an em of `emPixels`; the glyphs' distance fields are stored apart.
struct FontData {
    static constexpr int emPixels = 48;
    /// How far a distance field reaches to either side of a glyph's edge, which bounds the width of an outline.
    static constexpr int spreadPixels = 8;

    struct Glyph {
        char32_t code = 0;
        float advance = 0;
        float left = 0;  ///< From the pen to the field's lower left corner.
        float bottom = 0;
        int width = 0;
        int height = 0;
        int fieldStart = 0;  ///< Of its width x height bytes, bottom row first.
    };

    static FontData Unpack(std::string_view bytes) {
        FontData font;
        ReadBaked(bytes, font.capitalHeight, font.glyphs, font.sprites);
        return font;
    }

    std::string Pack() const { return WriteBaked(capitalHeight, glyphs, sprites); }

    float capitalHeight = 0;
    std::vector<Glyph> glyphs;         ///< Ordered by code.
    std::vector<std::string> sprites;  ///< The pictures that sprite tags stand for.
};

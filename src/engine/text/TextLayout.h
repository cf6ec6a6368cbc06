#pragma once

#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

class DrawList;

/// A text broken into lines and placed in a box whose lower left corner is the origin. Needs no graphics driver.
class TextLayout {
public:
    /// A box that is 0 wide or high puts no limit on that side; the text is then aligned to the origin.
    void Build(std::string_view text, const TextStyle& style, Vec2 box);

    /// Of the lines themselves, whatever the box.
    Vec2 Size() const { return size; }
    /// After shrinking.
    float FontSize() const { return fontSize; }
    int LineCount() const { return lineCount; }
    /// False when the text is larger than its box even so.
    bool Fits() const { return fits; }
    /// The id of the link at a point of the box, or an empty text.
    std::string LinkAt(Vec2 point) const;

    /// Only the style's colours, outline and shadow are read here, so they may change without building again.
    void Draw(DrawList& list, Vec2 boxCorner, const TextStyle& style, const Color& tint = Colors::white) const;

private:
    /// One character, with what it takes to draw it.
    struct Piece {
        RichText::Character look;
        const FontData::Glyph* glyph = nullptr;
        AssetRef<Sprite> sprite;
        float advance = 0;  ///< As a share of the font size.
        Vec2 pen{};         ///< On the baseline.
    };

    /// A run of pieces; lengths are shares of the font size.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        float scale = 1;
    };

    /// The lines at one font size.
    struct Setting {
        std::vector<Line> lines;
        Vec2 size{0, 0};
        bool splitsWord = false;
    };

    Piece MakePiece(const RichText::Character& character) const;
    Line MeasureLine(size_t begin, size_t end) const;
    size_t EndOfLine(size_t begin, float room, bool& splitsWord) const;
    Setting Set(const TextStyle& style, float room) const;
    void Place(const Setting& setting, const TextStyle& style, Vec2 box);
    void DrawGlyph(DrawList& list, const Piece& piece, Vec2 offset, const Color& color, float grow, float blur) const;
    void DrawOrnaments(DrawList& list, const Piece& piece, Vec2 offset, const Color& color, float alpha) const;

    AssetRef<Font> font;
    std::vector<Piece> pieces;
    std::vector<std::string> links;
    Vec2 size{0, 0};
    float fontSize = 0;
    int lineCount = 0;
    bool fits = true;
};

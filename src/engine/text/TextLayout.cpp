/*
 * Sets tagged text in a box, shrinking it if asked, and draws the result. `Build` turns characters
 * into pieces, breaks them into lines at one font size after another, and has `Place` give each
 * piece its pen once a size is accepted. Advances and line widths are shares of the font size, so
 * another try changes only the room and not the pieces. `LinkAt` and `Draw` work from what the
 * last `Build` left, with pens counted from the box's corner.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/render/DrawList.h"

namespace {

// Shares of the font size.
constexpr float lineHeight = 1.2f;
constexpr float spriteHeight = 1.15f;
constexpr float spriteGap = 0.06f;
constexpr float boldGrowth = 0.022f;
constexpr float shadowBlur = 0.06f;
constexpr float underlineDrop = 0.17f;
constexpr float underlineThickness = 0.07f;
// The leading above the first line and below the last may hang out of the box.
constexpr float overhang = lineHeight - 1;

constexpr float italicSlant = 0.2f;
constexpr float shrinkStep = 0.96f;
constexpr float textLayoutTolerance = 1e-3f;
constexpr float unlimited = std::numeric_limits<float>::infinity();

bool IsSpace(char32_t code) { return code == U' ' || code == U'\t' || code == U'\n'; }

// A side of zero or less sets no limit.
float Limit(float side) { return side > 0 ? side : unlimited; }

float ShareOf(TextAlign align) { return static_cast<float>(align) / 2; }

// Turned round because y grows upwards: the value 0 gives 1, which puts the text against the top
// of the box.
float ShareOf(VerticalAlign align) { return 1 - static_cast<float>(align) / 2; }

}  // namespace

void TextLayout::Build(std::string_view text, const TextStyle& style, Vec2 box) {
    font = style.font ? style.font : Font::Default();
    RichText parsed = RichText::Parse(text, style.richText);
    links = std::move(parsed.links);
    pieces.clear();
    for (const RichText::Character& character : parsed.characters) pieces.push_back(MakePiece(character));

    fontSize = std::max(style.size, textLayoutTolerance);
    const float shrunk = style.minSize > 0 ? style.minSize : fontSize / 2;
    const float smallest = style.shrinkToFit ? shrunk : fontSize;
    const Vec2 limit(Limit(box.x), Limit(box.y));
    while (true) {
        // The box is measured in font sizes, so 100 pixels at size 20 are 5. The tolerance keeps
        // rounding from refusing a line that just fits.
        const Vec2 room = limit / fontSize + textLayoutTolerance;
        const Setting setting = Set(style, style.wrap ? room.x : unlimited);
        fits = setting.size.x <= room.x && setting.size.y - overhang <= room.y;
        // A word cut in two counts as a reason to shrink even if all fits. At the smallest size
        // the text is placed regardless, and `fits` tells whether it overflows.
        if ((fits && !setting.splitsWord) || fontSize <= smallest) {
            Place(setting, style, box);
            return;
        }
        // From 20 without a minimum the tries are 20, 19.2, 18.43 and so on, and the last is
        // exactly 10.
        fontSize = std::max(fontSize * shrinkStep, smallest);
    }
}

TextLayout::Piece TextLayout::MakePiece(const RichText::Character& character) const {
    Piece piece;
    piece.look = character;
    if (character.sprite < 0) {
        // Tabs and line breaks are as wide as a space, but the look keeps their code for the line
        // breaking.
        piece.glyph = &font->GlyphFor(IsSpace(character.code) ? U' ' : character.code);
        piece.advance = piece.glyph->advance / FontData::emPixels + (character.bold ? boldGrowth : 0);
    } else if ((piece.sprite = font->InlineSprite(character.sprite))) {
        // The height is fixed and the width follows the picture: one twice as wide as high takes
        // 1.15 * 2 + 0.12 = 2.42.
        piece.advance = spriteHeight * piece.sprite->Size().x / piece.sprite->Size().y + 2 * spriteGap;
    }
    piece.advance *= character.scale;
    return piece;
}

// A line takes at least one piece, and all the spaces that end it.
size_t TextLayout::EndOfLine(size_t begin, float room, bool& splitsWord) const {
    size_t lastBreak = begin;
    float width = 0;
    for (size_t i = begin; i < pieces.size(); ++i) {
        const char32_t code = pieces[i].look.code;
        if (code == U'\n') return i + 1;
        width += pieces[i].advance;
        // Spaces may run past the edge, so they never start a line after a wrap. Requiring `i >
        // begin` makes each line take a piece, without which `Set` would loop forever.
        if (width > room && i > begin && !IsSpace(code)) {
            splitsWord = splitsWord || lastBreak == begin;
            return lastBreak > begin ? lastBreak : i;
        }
        // A hyphen allows a break after it only when it follows something other than a space, so
        // the minus in " -5" stays with its number.
        const bool isHyphen = code == U'-' && i > begin && !IsSpace(pieces[i - 1].look.code);
        if (IsSpace(code) || isHyphen) lastBreak = i + 1;
    }
    return pieces.size();
}

TextLayout::Line TextLayout::MeasureLine(size_t begin, size_t end) const {
    Line line{.begin = begin, .end = end, .width = 0, .scale = 0};
    float width = 0;
    for (size_t i = begin; i < end; ++i) {
        width += pieces[i].advance;
        // The width is taken only at visible pieces, so spaces at the end do not shift centred or
        // right-aligned text.
        if (!IsSpace(pieces[i].look.code)) line.width = width;
        line.scale = std::max(line.scale, pieces[i].look.scale);
    }
    return line;
}

TextLayout::Setting TextLayout::Set(const TextStyle& style, float room) const {
    Setting setting;
    for (size_t begin = 0; begin < pieces.size();) {
        const Line line = MeasureLine(begin, EndOfLine(begin, room, setting.splitsWord));
        setting.size.x = std::max(setting.size.x, line.width);
        // Line spacing applies from the second line on: two plain lines at 1.5 are 1.2 + 1.8 = 3
        // high. `Place` must step down by the same amounts.
        setting.size.y += line.scale * lineHeight * (setting.lines.empty() ? 1 : style.lineSpacing);
        setting.lines.push_back(line);
        begin = line.end;
    }
    return setting;
}

// Capitals are centred in their line, so that a word on a button looks centred whatever the font.
void TextLayout::Place(const Setting& setting, const TextStyle& style, Vec2 box) {
    size = setting.size * fontSize;
    lineCount = static_cast<int>(setting.lines.size());
    // Starts at the top edge of the text and moves down line by line. Text 40 high, centred in a
    // box of 100, starts at 30 + 40 = 70.
    float bottom = (box.y - size.y) * ShareOf(style.verticalAlign) + size.y;
    for (const Line& line : setting.lines) {
        const float lineSize = line.scale * fontSize;
        bottom -= lineSize * lineHeight * (line.begin == 0 ? 1 : style.lineSpacing);
        Vec2 pen((box.x - line.width * fontSize) * ShareOf(style.align),
                 bottom + lineSize * (lineHeight - font->CapitalHeight()) / 2);
        for (size_t i = line.begin; i < line.end; ++i) {
            pieces[i].pen = pen;
            pen.x += pieces[i].advance * fontSize;
        }
        // Done after the pens are set, so that an underline or a link does not reach over the
        // space that ends the line.
        if (Piece& last = pieces[line.end - 1]; IsSpace(last.look.code)) last.advance = 0;
    }
}

std::string TextLayout::LinkAt(Vec2 point) const {
    for (const Piece& piece : pieces) {
        // In font sizes from the pen, the unit that advances are kept in.
        const Vec2 offset = (point - piece.pen) / fontSize;
        const bool isLevel = std::abs(offset.y - font->CapitalHeight() / 2) <= lineHeight / 2;
        if (piece.look.link >= 0 && isLevel && offset.x >= 0 && offset.x <= piece.advance)
            return links[piece.look.link];
    }
    return {};
}

// Shadows, outlines and faces each go down whole, so that no outline covers a neighbour's face.
void TextLayout::Draw(DrawList& list, Vec2 boxCorner, const TextStyle& style, const Color& tint) const {
    if (tint.a * style.color.a <= 0) return;
    // Shadow offset and outline shrink with the text: a style of size 40 set at 30 scales them by
    // 0.75. The style should therefore be the one given to `Build`.
    const float shrinkage = fontSize / std::max(style.size, textLayoutTolerance);
    const float outline = style.outline * shrinkage;
    const auto behind = [&](Color color) {
        // What lies behind fades first, or it would show through a fading face.
        const float alpha = tint.a * style.color.a;
        color.a *= alpha * alpha;
        return color;
    };
    if (style.shadow != Vec2(0)) {
        const Vec2 offset = boxCorner + style.shadow * shrinkage;
        for (const Piece& piece : pieces) {
            DrawGlyph(list, piece, offset, behind(style.shadowColor), outline, shadowBlur * fontSize);
        }
    }
    if (outline > 0) {
        for (const Piece& piece : pieces) DrawGlyph(list, piece, boxCorner, behind(style.outlineColor), outline, 0);
    }
    for (const Piece& piece : pieces) {
        Color color = piece.look.color.value_or(style.color) * tint;
        // A tag's color replaces the style's, alpha included, so the style's alpha is put back for
        // the whole text to fade together.
        if (piece.look.color) color.a *= style.color.a;
        DrawGlyph(list, piece, boxCorner, color, 0, 0);
        DrawOrnaments(list, piece, boxCorner, color, tint.a * style.color.a);
    }
}

void TextLayout::DrawGlyph(DrawList& list, const Piece& piece, Vec2 offset, const Color& color, float grow,
                           float blur) const {
    if (piece.glyph == nullptr || piece.glyph->width == 0 || piece.look.scale == 0) return;
    const FontData::Glyph& glyph = *piece.glyph;
    const float unit = fontSize * piece.look.scale / FontData::emPixels;
    const float slant = piece.look.italic ? italicSlant : 0;
    // The slant pivots on the baseline: a field that starts 10 below it moves 2 to the left, and
    // one that starts above moves right.
    const Vec2 corner = offset + piece.pen + Vec2(glyph.left + glyph.bottom * slant, glyph.bottom) * unit;
    const Rect rect{corner.x, corner.y, glyph.width * unit, glyph.height * unit};
    list.AddGlyph(font->FieldOf(glyph), rect, color,
                  {.spread = FontData::spreadPixels * unit,
                   .grow = grow + (piece.look.bold ? boldGrowth * fontSize : 0),
                   .softness = blur,
                   .slant = slant * rect.height});
}

void TextLayout::DrawOrnaments(DrawList& list, const Piece& piece, Vec2 offset, const Color& color, float alpha) const {
    const Vec2 pen = offset + piece.pen;
    const float width = piece.advance * fontSize;
    if (piece.look.underlined) {
        // Drop and thickness ignore the piece's scale, so the line stays level under letters of
        // mixed sizes.
        list.AddSprite(nullptr, {pen.x, pen.y - underlineDrop * fontSize, width, underlineThickness * fontSize}, color);
    }
    if (piece.sprite) {
        const float em = fontSize * piece.look.scale;
        // Takes off the gaps that the advance includes, and centres the picture on the middle of
        // the capitals.
        const Rect rect{pen.x + spriteGap * em, pen.y + (font->CapitalHeight() - spriteHeight) / 2 * em,
                        width - 2 * spriteGap * em, spriteHeight * em};
        list.AddSprite(&*piece.sprite, rect, {1, 1, 1, alpha});
    }
}

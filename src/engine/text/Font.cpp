/*
 * Looks characters up in a font and makes the texture of each glyph's distance field when it is
 * first wanted. `GlyphFor` hands out references into the glyph list, and `FieldOf` uses the place
 * of such a reference to find the slot in `fields`. `PaintField` is handed to the texture as a
 * callback that reads the glyph's own bytes.
 */
#include "engine/text/Font.h"

#include "engine/types/Codec.h"

Font::Font(FontData data) : data(std::move(data)), fields(this->data.glyphs.size()) {
    if (fields.empty()) throw std::invalid_argument("the font has no glyphs");
}

AssetRef<Font> Font::Decode(const AssetSource& source) {
    return std::make_shared<Font>(FontData::Unpack(source.bytes));
}

AssetRef<Font> Font::Default() { return Assets::Require<Font>("Body"); }

const FontData::Glyph& Font::GlyphFor(char32_t code) const {
    const auto found = std::ranges::lower_bound(data.glyphs, code, {}, &FontData::Glyph::code);
    if (found != data.glyphs.end() && found->code == code) return *found;
    // The second search ends the recursion: a font without a question mark gives its first glyph,
    // which exists because the constructor refuses an empty list.
    return code == U'?' ? data.glyphs.front() : GlyphFor(U'?');
}

const Texture& Font::FieldOf(const FontData::Glyph& glyph) const {
    // The glyph must be an element of `data.glyphs`, not a copy, as its address gives the index.
    TextureRef& field = fields.at(&glyph - data.glyphs.data());
    if (!field) field = Texture::CreateLazily(glyph.width, glyph.height, [this, glyph] { return PaintField(glyph); });
    return *field;
}

Bitmap Font::PaintField(const FontData::Glyph& glyph) const {
    if (!areFieldsChecked) {
        std::ignore = Assets::Read(fieldsKind, Name()).value();
        areFieldsChecked = true;
    }
    const auto size = static_cast<std::uint64_t>(glyph.width) * static_cast<std::uint64_t>(glyph.height);
    const std::string bytes =
        Assets::ReadPart(fieldsKind, Name(), static_cast<std::uint64_t>(glyph.fieldStart), size).value();
    Bitmap field(glyph.width, glyph.height);
    size_t next = 0;
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) field.Set(x, y, {.a = static_cast<uint8_t>(bytes[next++])});
    }
    return field;
}

AssetRef<Sprite> Font::InlineSprite(int index) const {
    return index >= 0 && index < std::ssize(data.sprites) ? Assets::Load<Sprite>(data.sprites[index]) : nullptr;
}

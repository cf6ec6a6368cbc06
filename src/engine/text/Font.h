#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/FontData.h"

/// Glyphs that are sharp at any size, and the pictures that may stand among them. The game has "Body" and "Title".
class Font : public Asset {
public:
    static constexpr std::string_view kind = "font";
    /// The kind under which the distance fields are stored apart from the measures.
    static constexpr std::string_view fieldsKind = "glyphs";

    explicit Font(FontData data);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static AssetRef<Font> Decode(const AssetSource& source);
    /// "Body".
    static AssetRef<Font> Default();

    /// A character that the font lacks gives its question mark.
    const FontData::Glyph& GlyphFor(char32_t code) const;
    const Texture& FieldOf(const FontData::Glyph& glyph) const;
    /// As a share of the font size.
    float CapitalHeight() const { return data.capitalHeight / FontData::emPixels; }
    /// Empty for an index that the font does not list.
    AssetRef<Sprite> InlineSprite(int index) const;

private:
    Bitmap PaintField(const FontData::Glyph& glyph) const;

    FontData data;
    /// Whether the fields' bytes have been read whole once, which tells a damaged pack; after that each glyph reads
    /// only its own, so that the fields of every glyph are not held for the few that are drawn.
    mutable bool areFieldsChecked = false;
    mutable std::vector<TextureRef> fields;
};

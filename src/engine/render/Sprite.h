#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/render/Texture.h"

/// A picture, with the size at which it is meant to be shown.
class Sprite : public Asset {
public:
    static constexpr std::string_view kind = "sprite";
    /// The kind under which a baked sprite's pixels are stored apart from its measures.
    static constexpr std::string_view pixelsKind = "pixels";

    /// The widths of the edges that nine-slicing does not stretch.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    /// Lengths are in design pixels; the texture may be finer than that.
    struct Measures {
        Vec2 size{0, 0};
        Vec2 pivot{0.5f, 0.5f};  ///< From the lower left, as a share of the size.
        Border border;
        float pixelsPerUnit = 100;
    };

    Sprite(TextureRef texture, const Measures& measures) : texture(std::move(texture)), measures(measures) {}

    /// Shows the whole of a texture made by code, or a render target.
    static AssetRef<Sprite> Create(TextureRef texture, Vec2 pivot = {0.5f, 0.5f});
    static AssetRef<Sprite> Decode(const AssetSource& source);
    /// What `Decode` reads.
    static std::string Pack(const Measures& measures, const Bitmap& pixels, const std::string& pixelsName);

    const TextureRef& GetTexture() const { return texture; }
    /// Its whole picture, which sprites of one atlas share.
    std::int64_t RuntimeBytes() const override;
    Vec2 Size() const { return measures.size; }
    const Border& GetBorder() const { return measures.border; }
    bool HasBorder() const;
    float PixelsPerUnit() const { return measures.pixelsPerUnit; }

    /// In world units.
    Vec2 WorldSize() const { return measures.size / measures.pixelsPerUnit; }
    /// A rectangle of the given size with the pivot at the origin.
    Rect AroundPivot(Vec2 size) const;

private:
    TextureRef texture;
    Measures measures;
};

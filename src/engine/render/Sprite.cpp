#include "engine/render/Sprite.h"

#include "engine/render/BakedData.h"

std::int64_t Sprite::RuntimeBytes() const {
    return texture ? std::int64_t{texture->Width()} * texture->Height() * 4 : 0;
}

AssetRef<Sprite> Sprite::Create(TextureRef texture, Vec2 pivot) {
    if (!texture) throw std::invalid_argument("a sprite needs a texture");
    const Measures measures{.size = Vec2(texture->Width(), texture->Height()), .pivot = pivot};
    return std::make_shared<Sprite>(std::move(texture), measures);
}

AssetRef<Sprite> Sprite::Decode(const AssetSource& source) {
    Measures measures;
    int width = 0;
    int height = 0;
    std::string pixelsName;
    ReadBaked(source.bytes, measures, width, height, pixelsName);
    const auto read = [pixelsName] {
        std::optional<AssetSource> pixels = Assets::Read(pixelsKind, pixelsName);
        if (!pixels) throw std::runtime_error("the pixels of \"" + pixelsName + "\" are missing");
        return std::move(*pixels);
    };
    const auto paint = [read] { return Bitmap::Unpack(read().bytes); };
    // A large picture kept smaller than it was baked is shrunk while it is unpacked, a few rows at a time.
    const auto paintShrunk = [read, width, height](int newWidth, int newHeight) {
        const AssetSource pixels = read();
        int bakedWidth = 0;
        int bakedHeight = 0;
        ReadBaked(pixels.bytes, bakedWidth, bakedHeight);
        if (bakedWidth == width && bakedHeight == height) {
            return Bitmap::UnpackShrunk(pixels.bytes, newWidth, newHeight);
        }
        return Bitmap::Unpack(pixels.bytes).Block(0, 0, width, height).Shrunk(newWidth, newHeight);
    };
    TextureRef texture = Texture::CreateLazily(width, height, paint, paintShrunk);
    if (measures.size.x > 0 && measures.size.y > 0) {
        texture->SetFineness(
            std::max(static_cast<float>(width) / measures.size.x, static_cast<float>(height) / measures.size.y));
    }
    return std::make_shared<Sprite>(std::move(texture), measures);
}

std::string Sprite::Pack(const Measures& measures, const Bitmap& pixels, const std::string& pixelsName) {
    return WriteBaked(measures, pixels.Width(), pixels.Height(), pixelsName);
}

bool Sprite::HasBorder() const {
    const Border& border = measures.border;
    return border.left + border.top + border.right + border.bottom > 0;
}

Rect Sprite::AroundPivot(Vec2 size) const {
    return Rect::FromCorners(-measures.pivot * size, (1.0f - measures.pivot) * size);
}

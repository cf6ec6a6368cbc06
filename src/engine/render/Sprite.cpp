/*
 * Builds sprites from textures or baked data, and measures them. Pack writes the measures, the
 * pixel size and the name under which the pixels are stored; Decode reads these back and makes a
 * lazy texture, whose callbacks fetch the pixels by that name when asked. The baked bitmap may be
 * larger than the sprite's width and height, and the callbacks or the texture cut off the surplus.
 */
#include "engine/render/Sprite.h"

#include "engine/render/BakedData.h"

std::int64_t Sprite::RuntimeBytes() const {
    // Four bytes a pixel, widened before multiplying so that a large picture does not overflow an
    // int.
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
    // The order must match the one that Pack writes.
    ReadBaked(source.bytes, measures, width, height, pixelsName);
    // The name is captured by value, since the texture keeps these callbacks after Decode has
    // returned.
    const auto read = [pixelsName] {
        std::optional<AssetSource> pixels = Assets::Read(pixelsKind, pixelsName);
        if (!pixels) throw std::runtime_error("the pixels of \"" + pixelsName + "\" are missing");
        return std::move(*pixels);
    };
    const auto paint = [read] { return Bitmap::Unpack(read().bytes); };
    // A large picture kept smaller than it was baked is shrunk while it is unpacked, a few rows at a time.
    const auto unpackShrunk = [width, height](const std::string& bytes, int newWidth, int newHeight) {
        int bakedWidth = 0;
        int bakedHeight = 0;
        ReadBaked(bytes, bakedWidth, bakedHeight);
        // Shrinking straight from the bytes is right only without padding. For a 100 by 60 sprite
        // baked at 128 by 64, it would squeeze the padding into the picture, so the slower way
        // below cuts first and shrinks afterwards.
        if (bakedWidth == width && bakedHeight == height) return Bitmap::UnpackShrunk(bytes, newWidth, newHeight);
        return Bitmap::Unpack(bytes).Block(0, 0, width, height).Shrunk(newWidth, newHeight);
    };
    const auto paintShrunk = [read, unpackShrunk](int newWidth, int newHeight) {
        return unpackShrunk(read().bytes, newWidth, newHeight);
    };
    // The bytes are read here, for the catalogue is read on one thread only; they are unpacked on the other.
    const auto prepare = [read, unpackShrunk, width, height](int newWidth, int newHeight) -> std::function<Bitmap()> {
        // The capture reads the bytes when `prepare` is called; only the body is left for the
        // other thread.
        return [bytes = read().bytes, unpackShrunk, width, height, newWidth, newHeight] {
            if (newWidth < width || newHeight < height) return unpackShrunk(bytes, newWidth, newHeight);
            Bitmap whole = Bitmap::Unpack(bytes);
            if (whole.Width() != width || whole.Height() != height) return whole.Block(0, 0, width, height);
            return whole;
        };
    };
    // Rows past the sprite's own height, or beyond its width, are baked padding and left out.
    const auto paintInRuns = [read, unpackShrunk, width, height](
                                 int newWidth, int newHeight, int runRows,
                                 const std::function<void(int firstRow, Bitmap& rows)>& take) {
        const std::string bytes = read().bytes;
        if (newWidth < width || newHeight < height) {
            int bakedWidth = 0;
            int bakedHeight = 0;
            ReadBaked(bytes, bakedWidth, bakedHeight);
            if (bakedWidth == width && bakedHeight == height) {
                return Bitmap::UnpackShrunkInRuns(bytes, newWidth, newHeight, runRows, take);
            }
            // A padded picture is shrunk whole and handed over as a single run.
            Bitmap shrunk = unpackShrunk(bytes, newWidth, newHeight);
            return take(0, shrunk);
        }
        Bitmap::UnpackInRuns(bytes, runRows, [&](int firstRow, Bitmap& rows) {
            if (firstRow >= height) return;
            if (rows.Width() == width && firstRow + rows.Height() <= height) return take(firstRow, rows);
            // With a height of 60, a run of 16 rows from row 48 keeps 12, and one from row 64 has
            // been skipped above.
            Bitmap kept = rows.Block(0, 0, width, std::min(rows.Height(), height - firstRow));
            take(firstRow, kept);
        });
    };
    TextureRef texture = Texture::CreateLazily(width, height, paint, paintShrunk, prepare, paintInRuns);
    // Guards the divisions. The finer axis decides: 200 by 100 pixels shown at 100 by 100 give 2.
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
    // A pivot of (0.5, 0) and a size of (100, 40) give corners (-50, 0) and (50, 40). A negative
    // size mirrors the rectangle about the pivot.
    return Rect::FromCorners(-measures.pivot * size, (1.0f - measures.pivot) * size);
}

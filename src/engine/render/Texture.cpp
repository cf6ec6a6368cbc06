#include "engine/render/Texture.h"

#include <algorithm>

namespace {

uint64_t lastId = 0;

}  // namespace

Texture::Texture(int width, int height) : id(++lastId), width(std::max(width, 1)), height(std::max(height, 1)) {}

TextureRef Texture::Create(Bitmap pixels) {
    TextureRef texture(new Texture(pixels.Width(), pixels.Height()));
    texture->pixels = std::move(pixels);
    return texture;
}

TextureRef Texture::CreateLazily(int width, int height, Painter painter) {
    TextureRef texture(new Texture(width, height));
    texture->painter = std::move(painter);
    return texture;
}

TextureRef Texture::CreateLazily(int width, int height, Painter painter, ShrinkingPainter shrinking) {
    TextureRef texture = CreateLazily(width, height, std::move(painter));
    texture->shrinkingPainter = std::move(shrinking);
    return texture;
}

TextureRef Texture::CreateTarget(int width, int height) {
    TextureRef texture(new Texture(width, height));
    texture->isTarget = true;
    return texture;
}

const Texture& Texture::White() {
    static const TextureRef white = CreateLazily(4, 4, [] { return Bitmap(4, 4, {255, 255, 255, 255}); });
    return *white;
}

Bitmap Texture::Pixels() const {
    Bitmap copy = painter ? painter() : pixels;
    if (copy.Width() != width || copy.Height() != height) return copy.Block(0, 0, width, height);
    return copy;
}

Bitmap Texture::ShrunkPixels(int newWidth, int newHeight) const {
    if (shrinkingPainter && (newWidth < width || newHeight < height)) return shrinkingPainter(newWidth, newHeight);
    return Pixels().Shrunk(newWidth, newHeight);
}

Bitmap& Texture::Edit() {
    if (painter) {
        pixels = Pixels();
        painter = nullptr;
        shrinkingPainter = nullptr;
    }
    ++version;
    return pixels;
}

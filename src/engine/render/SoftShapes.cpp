/*
 * Paints two white 64 by 64 pictures whose alpha falls with distance from the centre. Each is made
 * once, on first use, and its pixels are painted only when needed.
 */
#include "engine/render/SoftShapes.h"

namespace {

constexpr int side = 64;

// `reach` says how far each axis counts towards the distance from the centre.
Sprite Fading(Vec2 reach) {
    const auto paint = [reach] {
        Bitmap pixels(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Pixel centres map to -0.984 through 0.984. Dividing by 0.95 ends the fade just
                // inside the rim, so the outermost pixels are clear.
                const float distance = glm::length(((Vec2(x, y) + 0.5f) * (2.0f / side) - 1.0f) * reach);
                pixels.Set(x, y, Pixel::From(Colors::white.WithAlpha(SmoothStep(1, 0, distance / 0.95f))));
            }
        }
        return pixels;
    };
    return {Texture::CreateLazily(side, side, paint), {.size = {2, 2}, .border = {1, 1, 1, 1}}};
}

}  // namespace

const Sprite& SoftShapes::Blob() {
    static const Sprite blob = Fading({1, 1});
    return blob;
}

const Sprite& SoftShapes::Band() {
    static const Sprite band = Fading({0, 1});
    return band;
}

#include "engine/platform/FirstPicture.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"

namespace {

/// Where one pixel of the screen reads the picture: between two texels, and how far towards the second, in 256ths.
struct Tap {
    int first = 0;
    int second = 0;
    int weight = 0;
};

/// Along one side: the screen shows `shown` of the picture, from its middle, as a cover that fits it reads it.
std::vector<Tap> TapsAcross(int screen, int picture, float shown) {
    std::vector<Tap> taps(screen);
    const float start = (1 - shown) / 2;
    for (int i = 0; i < screen; ++i) {
        const float at = (start + (static_cast<float>(i) + 0.5f) / static_cast<float>(screen) * shown) *
                             static_cast<float>(picture) -
                         0.5f;
        const float below = std::floor(at);
        const int first = static_cast<int>(below);
        taps[i] = {Clamp(first, 0, picture - 1), Clamp(first + 1, 0, picture - 1),
                   static_cast<int>(std::lround((at - below) * 256))};
    }
    return taps;
}

// Two channels of a pixel at a time, each in a half of the word that leaves it room to be weighed.
uint32_t Between(uint32_t a, uint32_t b, uint32_t weight) {
    constexpr uint32_t evenChannels = 0x00FF00FF;
    constexpr uint32_t halves = 0x00800080;
    const auto mix = [&](uint32_t x, uint32_t y) {
        return (((x & evenChannels) * (256 - weight) + (y & evenChannels) * weight + halves) >> 8) & evenChannels;
    };
    return mix(a, b) | (mix(a >> 8, b >> 8) << 8);
}

/// The picture as it covers the screen, cut at its longer sides and each pixel read between the four texels nearest,
/// as the driver would have drawn it. Its colours must be premultiplied.
Bitmap CutToCover(const Bitmap& pixels, glm::ivec2 screen) {
    const Vec2 scale = Vec2(screen) / Vec2(pixels.Width(), pixels.Height());
    const Vec2 shown = scale / std::max(scale.x, scale.y);
    const std::vector<Tap> columns = TapsAcross(screen.x, pixels.Width(), shown.x);
    const std::vector<Tap> rows = TapsAcross(screen.y, pixels.Height(), shown.y);
    static_assert(sizeof(Pixel) == sizeof(uint32_t));
    Bitmap cut(screen.x, screen.y);
    for (int y = 0; y < screen.y; ++y) {
        const auto* lower = reinterpret_cast<const uint32_t*>(pixels.Row(rows[y].first));
        const auto* upper = reinterpret_cast<const uint32_t*>(pixels.Row(rows[y].second));
        auto* out = reinterpret_cast<uint32_t*>(cut.Row(y));
        const auto rowWeight = static_cast<uint32_t>(rows[y].weight);
        for (int x = 0; x < screen.x; ++x) {
            const Tap& column = columns[x];
            const auto weight = static_cast<uint32_t>(column.weight);
            out[x] = Between(Between(lower[column.first], lower[column.second], weight),
                             Between(upper[column.first], upper[column.second], weight), rowWeight);
        }
    }
    return cut;
}

}  // namespace

// Cut and premultiplied here, so that the window's thread has only to hand the pixels to the driver.
FirstPicture::FirstPicture(std::string name, glm::ivec2 screen)
    : decoded(std::async(std::launch::async, [name = std::move(name), screen]() -> std::optional<Bitmap> {
          const AssetRef<Sprite> sprite = Resources::Load<Sprite>(name);
          if (!sprite) return std::nullopt;
          Bitmap pixels = sprite->GetTexture()->Pixels();
          pixels.Premultiply();
          if (screen.x <= 0 || screen.y <= 0) return pixels;
          return CutToCover(pixels, screen);
      })) {}

// A picture never taken is still waited for, so that no load runs on once the window has gone.
FirstPicture::~FirstPicture() {
    if (decoded.valid()) decoded.wait();
}

std::optional<Bitmap> FirstPicture::Take() { return decoded.get(); }

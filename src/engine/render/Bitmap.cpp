#include "engine/render/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/render/BakedData.h"

namespace {

constexpr int channelCount = sizeof(Pixel);
constexpr int largestSide = 8192;

uint8_t ToByte(float channel) { return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0; }

uint8_t* BitmapBytesOf(Pixel* pixels) { return reinterpret_cast<uint8_t*>(pixels); }

}  // namespace

Pixel Pixel::From(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Color Pixel::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * this->height, fill) {}

std::optional<Bitmap> Bitmap::FromImageFile(std::string_view bytes) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, channelCount),
        stbi_image_free);
    if (!decoded) return std::nullopt;

    Bitmap bitmap(width, height);
    const size_t stride = static_cast<size_t>(width) * channelCount;
    for (int y = 0; y < height; ++y) {
        std::copy_n(decoded.get() + y * stride, stride, BitmapBytesOf(bitmap.Row(height - 1 - y)));
    }
    return bitmap;
}

std::string Bitmap::ToPng() const {
    std::string png;
    if (IsEmpty()) return png;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &png, width, height, channelCount, Row(height - 1), -width * channelCount);
    return png;
}

// Each row is stored as its difference from the row below, which turns gradients into runs that deflate well.
std::string Bitmap::Pack() const {
    std::vector<Pixel> differences = pixels;
    uint8_t* bytes = BitmapBytesOf(differences.data());
    const size_t size = pixels.size() * channelCount;
    const size_t stride = static_cast<size_t>(width) * channelCount;
    for (size_t i = size; i-- > stride;) bytes[i] -= bytes[i - stride];

    uLongf packedSize = compressBound(size);
    std::string packed(packedSize, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, bytes, size) != Z_OK) {
        throw std::runtime_error("cannot pack the picture");
    }
    packed.resize(packedSize);
    return WriteBaked(width, height, packed);
}

Bitmap Bitmap::Unpack(std::string_view bytes) {
    int width = 0;
    int height = 0;
    std::string packed;
    ReadBaked(bytes, width, height, packed);
    if (width > largestSide || height > largestSide) throw std::runtime_error("the picture is too large");

    Bitmap bitmap(width, height);
    const uLongf expected = bitmap.pixels.size() * channelCount;
    uLongf size = expected;
    const auto* source = reinterpret_cast<const Bytef*>(packed.data());
    if (uncompress(BitmapBytesOf(bitmap.Row(0)), &size, source, packed.size()) != Z_OK || size != expected) {
        throw std::runtime_error("the picture is damaged");
    }
    const int stride = bitmap.width * channelCount;
    for (int y = 1; y < bitmap.height; ++y) {
        uint8_t* row = BitmapBytesOf(bitmap.Row(y));
        const uint8_t* below = BitmapBytesOf(bitmap.Row(y - 1));
        for (int i = 0; i < stride; ++i) row[i] += below[i];
    }
    return bitmap;
}

Bitmap Bitmap::Block(int x, int y, int blockWidth, int blockHeight) const {
    Bitmap block(blockWidth, blockHeight);
    block.SetBlock(-x, -y, *this);
    return block;
}

void Bitmap::SetBlock(int x, int y, const Bitmap& block) {
    const int left = std::max(x, 0);
    const int right = std::min(x + block.width, width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + block.height, height); ++row) {
        std::copy_n(block.Row(row - y) + (left - x), right - left, Row(row) + left);
    }
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
    if (IsEmpty() || (newWidth == width && newHeight == height)) return *this;
    Bitmap shrunk(std::clamp(newWidth, 1, width), std::clamp(newHeight, 1, height));
    const int done =
        stbir_resize_uint8_generic(reinterpret_cast<const uint8_t*>(pixels.data()), width, height, 0,
                                   BitmapBytesOf(shrunk.pixels.data()), shrunk.width, shrunk.height, 0, channelCount, 3,
                                   0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr);
    if (done == 0) throw std::runtime_error("cannot shrink the picture");
    return shrunk;
}

Bitmap Bitmap::Halved() const {
    if (IsEmpty()) return {};
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    const int sideways = width > 1 ? 1 : 0;
    for (int y = 0; y < half.height; ++y) {
        const Pixel* lower = Row(2 * y);
        const Pixel* upper = Row(std::min(2 * y + 1, height - 1));
        for (int x = 0; x < half.width; ++x, lower += 2, upper += 2) {
            const auto mean = [&](uint8_t Pixel::*channel) {
                const int sum = lower->*channel + lower[sideways].*channel + upper->*channel + upper[sideways].*channel;
                return static_cast<uint8_t>((sum + 2) / 4);
            };
            half.Row(y)[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

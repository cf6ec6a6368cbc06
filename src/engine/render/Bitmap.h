#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

/// A colour as a picture holds it.
struct Pixel {
    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

/// Pixels in memory, with (0, 0) at the lower left; outside its edges it reads transparent and ignores writes.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// From the bytes of a PNG or JPEG file.
    static std::optional<Bitmap> FromImageFile(std::string_view bytes);
    std::string ToPng() const;

    /// The baked form, which unpacks several times faster than PNG, a large picture in bands side by side. Throws on
    /// damaged data.
    static Bitmap Unpack(std::string_view bytes);
    /// The baked form unpacked straight to a smaller size, the same as `Unpack(bytes).Shrunk(newWidth, newHeight)`,
    /// without ever holding the picture whole at its own size.
    static Bitmap UnpackShrunk(std::string_view bytes, int newWidth, int newHeight);
    /// The rows that `Unpack` would make, handed to `take` as they come out, upwards and at most `runRows` at a
    /// time, so that the picture is never held whole. Throws on damaged data, possibly after some runs were taken.
    static void UnpackInRuns(std::string_view bytes, int runRows,
                             const std::function<void(int firstRow, Bitmap& rows)>& take);
    /// The rows that `UnpackShrunk` would make, handed to `take` on this thread at most `runRows` at a time, so that
    /// neither the picture nor its smaller form is ever held whole. Its bands are made side by side, so the runs come
    /// upwards within a band but the bands in any order. Throws on damaged data, possibly after some runs were taken.
    static void UnpackShrunkInRuns(std::string_view bytes, int newWidth, int newHeight, int runRows,
                                   const std::function<void(int firstRow, Bitmap& rows)>& take);
    std::string Pack() const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }

    Pixel Get(int x, int y) const { return Holds(x, y) ? Row(y)[x] : Pixel{}; }
    void Set(int x, int y, Pixel pixel) {
        if (Holds(x, y)) Row(y)[x] = pixel;
    }

    /// A copy of the block whose lower left corner is (x, y).
    Bitmap Block(int x, int y, int blockWidth, int blockHeight) const;
    /// Overwrites the pixels under `block`, without blending.
    void SetBlock(int x, int y, const Bitmap& block);

    /// Multiplies each colour by its alpha, the form in which pixels can be averaged.
    void Premultiply();
    /// Half as wide and high, each pixel the mean of four.
    Bitmap Halved() const;
    /// At a smaller size, each pixel the mean of those it covers, weighed by their alpha so that clear ones lend
    /// no colour. Made in that many bands side by side, each the same whichever band makes it; with none given, a
    /// large picture is shared out among the processor's cores.
    Bitmap Shrunk(int newWidth, int newHeight, int bands = 0) const;

    Pixel* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const Pixel* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }

private:
    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

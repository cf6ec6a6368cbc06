/*
 * Keeps a texture's pixels either as a stored bitmap or as callbacks that make them on demand.
 * Readers first try what Prepare has started on another thread, then the callbacks, then the
 * stored bitmap. Edit turns a lazy texture into a stored one for good, and raises the version so
 * that copies made elsewhere can be told to be out of date.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Math.h"

namespace {

uint64_t lastId = 0;

}  // namespace

// Ids start at 1 and are not reused. Sizes are at least 1, so dividing by them is possible.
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

TextureRef Texture::CreateLazily(int width, int height, Painter painter, ShrinkingPainter shrinking,
                                 Preparer preparer) {
    TextureRef texture = CreateLazily(width, height, std::move(painter), std::move(shrinking));
    texture->preparer = std::move(preparer);
    return texture;
}

TextureRef Texture::CreateLazily(int width, int height, Painter painter, ShrinkingPainter shrinking, Preparer preparer,
                                 RunsPainter runs) {
    TextureRef texture = CreateLazily(width, height, std::move(painter), std::move(shrinking), std::move(preparer));
    texture->runsPainter = std::move(runs);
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
    if (std::optional<Bitmap> made = TakePrepared(width, height)) return std::move(*made);
    // What the painter makes is not kept, so each call without prepared pixels paints again.
    Bitmap copy = painter ? painter() : pixels;
    // A painter may return a larger bitmap, such as one with padding; callers still get the
    // declared size.
    if (copy.Width() != width || copy.Height() != height) return copy.Block(0, 0, width, height);
    return copy;
}

Bitmap Texture::ShrunkPixels(int newWidth, int newHeight) const {
    if (std::optional<Bitmap> made = TakePrepared(newWidth, newHeight)) return std::move(*made);
    if (shrinkingPainter && (newWidth < width || newHeight < height)) return shrinkingPainter(newWidth, newHeight);
    return Pixels().Shrunk(newWidth, newHeight);
}

void Texture::PixelsInRuns(int newWidth, int newHeight, int runRows,
                           const std::function<void(int firstRow, Bitmap& rows)>& take) const {
    // Runs never enlarge: asking 300 of a texture 200 wide gives 200.
    newWidth = Clamp(newWidth, 1, width);
    newHeight = Clamp(newHeight, 1, height);
    // Prepared pixels also lead here, since Pixels and ShrunkPixels can take them while
    // `runsPainter` would make them a second time.
    if (!GivesRuns()) {
        Bitmap whole = newWidth == width && newHeight == height ? Pixels() : ShrunkPixels(newWidth, newHeight);
        take(0, whole);
        return;
    }
    runsPainter(newWidth, newHeight, runRows, take);
}

Bitmap& Texture::Edit() {
    if (painter) {
        // Must come before the callbacks are cleared, as Pixels needs the painter. All of them go,
        // or later reads would bring back the picture from before the edit.
        pixels = Pixels();
        painter = nullptr;
        shrinkingPainter = nullptr;
        preparer = nullptr;
        runsPainter = nullptr;
    }
    prepared = {};
    ++version;
    return pixels;
}

void Texture::Prepare(int newWidth, int newHeight) {
    const glm::ivec2 size(Clamp(newWidth, 1, width), Clamp(newHeight, 1, height));
    if (!preparer || (prepared.valid() && preparedSize == size)) return;
    // Letting go of a future from std::async waits for its thread to finish, so a change of size
    // can block here.
    prepared = {};
    // What cannot be read now, or started, is left to the frame that draws it, which tells why.
    try {
        // `preparer` itself runs on this thread, and only the function it returns runs on the new
        // one. If either step throws, `prepared` stays empty and readers make the pixels
        // themselves.
        prepared = std::async(std::launch::async, preparer(size.x, size.y));
        preparedSize = size;
    } catch (const std::exception&) {
    }
}

std::optional<Bitmap> Texture::TakePrepared(int newWidth, int newHeight) const {
    if (!prepared.valid()) return std::nullopt;
    // Whatever it was made for, it is made only once.
    std::future<Bitmap> made = std::move(prepared);
    // On a mismatch `made` is dropped on return, which also waits for its thread.
    if (preparedSize != glm::ivec2(newWidth, newHeight)) return std::nullopt;
    // Waits if need be, and rethrows here whatever the making threw.
    return made.get();
}

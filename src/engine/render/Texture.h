#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>

#include "engine/render/Bitmap.h"

/// A rectangle of pixels to draw with or into; a baked one is not read until it is drawn or its pixels are asked for.
class Texture {
public:
    using Painter = std::function<Bitmap()>;
    /// Paints the pixels straight at a smaller size, as `Bitmap::Shrunk` would make them from the whole.
    using ShrinkingPainter = std::function<Bitmap(int width, int height)>;
    /// Reads, on the calling thread, what the pixels at that size are made from, and gives the making of them, which
    /// touches nothing else and so may run on any thread.
    using Preparer = std::function<std::function<Bitmap()>(int width, int height)>;
    /// Hands the pixels at that size over a run of rows at a time, upwards, as `Bitmap::UnpackInRuns` and
    /// `Bitmap::UnpackShrunkInRuns` do.
    using RunsPainter = std::function<void(int width, int height, int runRows,
                                           const std::function<void(int firstRow, Bitmap& rows)>& take)>;

    /// Made of pixels at hand, which `Edit` may change afterwards.
    static std::shared_ptr<Texture> Create(Bitmap pixels);
    /// Runs `painter` only when the pixels are needed, and again whenever they have been dropped in between.
    static std::shared_ptr<Texture> CreateLazily(int width, int height, Painter painter);
    /// The same, with a way to paint it smaller that never holds the whole.
    static std::shared_ptr<Texture> CreateLazily(int width, int height, Painter painter, ShrinkingPainter shrinking);
    /// The same, with a way to make the pixels on another thread ahead of the frame that first draws them.
    static std::shared_ptr<Texture> CreateLazily(int width, int height, Painter painter, ShrinkingPainter shrinking,
                                                 Preparer preparer);
    /// The same, with a way to give the pixels a few rows at a time that never holds the whole.
    static std::shared_ptr<Texture> CreateLazily(int width, int height, Painter painter, ShrinkingPainter shrinking,
                                                 Preparer preparer, RunsPainter runs);
    /// For a camera or an image effect to draw into.
    static std::shared_ptr<Texture> CreateTarget(int width, int height);
    static const Texture& White();

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsTarget() const { return isTarget; }

    /// A copy of the pixels; a target's are not readable and come back transparent.
    Bitmap Pixels() const;
    /// `Pixels().Shrunk(newWidth, newHeight)`, made without the whole where the texture knows how.
    Bitmap ShrunkPixels(int newWidth, int newHeight) const;
    /// Whether `PixelsInRuns` can give the pixels without making them whole: not once they are prepared.
    bool GivesRuns() const { return runsPainter && !prepared.valid(); }
    /// `ShrunkPixels(newWidth, newHeight)`, or `Pixels()` at its own size, handed to `take` at most `runRows` rows at
    /// a time, upwards; the whole at once where the texture cannot do otherwise.
    void PixelsInRuns(int newWidth, int newHeight, int runRows,
                      const std::function<void(int firstRow, Bitmap& rows)>& take) const;
    /// The pixels, for writing; what is written before the next frame is drawn shows in it. Keep their size.
    Bitmap& Edit();

    /// Starts making the pixels at that size on a thread of their own, where the texture knows how; the next
    /// `Pixels` or `ShrunkPixels` of that size takes them, waiting for them if they are not yet made, and one of
    /// another size lets them go.
    void Prepare(int newWidth, int newHeight);
    bool IsPreparing() const { return prepared.valid(); }

    /// Tell the renderer whether its copy still holds.
    uint64_t Id() const { return id; }
    uint32_t Version() const { return version; }
    /// Pixels that never change may share a page of the atlas.
    bool IsFixed() const { return painter != nullptr; }

    /// How many of its pixels a picture made for a size of its own has for each pixel of the design's screen; 0 for
    /// one made by code, which is kept as it is.
    float Fineness() const { return fineness; }
    void SetFineness(float pixelsPerDesignPixel) { fineness = std::max(pixelsPerDesignPixel, 1e-3f); }

private:
    Texture(int width, int height);

    uint64_t id;
    uint32_t version = 0;
    int width;
    int height;
    bool isTarget = false;
    float fineness = 0;
    Painter painter;
    ShrinkingPainter shrinkingPainter;
    Preparer preparer;
    RunsPainter runsPainter;
    Bitmap pixels;
    // Taken by the first reading of its size, which the renderer makes on the thread that draws.
    mutable std::future<Bitmap> prepared;
    mutable glm::ivec2 preparedSize{0, 0};

    std::optional<Bitmap> TakePrepared(int newWidth, int newHeight) const;
};

using TextureRef = std::shared_ptr<Texture>;

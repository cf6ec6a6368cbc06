#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/Bitmap.h"

/// A rectangle of pixels to draw with or into; a baked one is not read until it is drawn or its pixels are asked for.
class Texture {
public:
    using Painter = std::function<Bitmap()>;
    /// Paints the pixels straight at a smaller size, as `Bitmap::Shrunk` would make them from the whole.
    using ShrinkingPainter = std::function<Bitmap(int width, int height)>;

    /// Made of pixels at hand, which `Edit` may change afterwards.
    static std::shared_ptr<Texture> Create(Bitmap pixels);
    /// Runs `painter` only when the pixels are needed, and again whenever they have been dropped in between.
    static std::shared_ptr<Texture> CreateLazily(int width, int height, Painter painter);
    /// The same, with a way to paint it smaller that never holds the whole.
    static std::shared_ptr<Texture> CreateLazily(int width, int height, Painter painter, ShrinkingPainter shrinking);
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
    /// The pixels, for writing; what is written before the next frame is drawn shows in it. Keep their size.
    Bitmap& Edit();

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
    Bitmap pixels;
};

using TextureRef = std::shared_ptr<Texture>;

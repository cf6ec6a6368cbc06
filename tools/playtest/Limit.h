#pragma once

#include <cstdint>
#include <vector>

/// The least a frame of a game can cost on this machine: a backdrop and 300 alpha-blended sprites from one atlas,
/// in one draw call, at 1280 by 720, with the window's own driver and a surface like the game's frame. The game's
/// figures are given as ratios to it, measured side by side, since the machine may be busy with other work.
class Limit {
public:
    static constexpr int width = 1280;
    static constexpr int height = 720;
    static constexpr int atlasSize = 512;
    static constexpr int cellSize =
        128;  ///< The atlas holds a 4 by 4 grid of pictures, the backdrop in the first cell.

    /// A night gradient in the first cell, and round gems with soft edges in the others, premultiplied.
    static std::vector<std::uint8_t> AtlasPixels();

    /// How long a fresh window takes to show its first frame: opening it, compiling, filling the atlas and drawing.
    /// Needs that no other window or offscreen display has been opened yet.
    static double FirstFrameMilliseconds();

    /// Draws in the context that is current, and leaves the driver's state to whoever draws next.
    Limit();
    ~Limit();
    Limit(const Limit&) = delete;
    Limit& operator=(const Limit&) = delete;

    /// Each frame's time until the driver has really drawn it.
    std::vector<double> DrawFrames(int count);

private:
    double DrawFrame();
    void ReleaseHeldPictures() const;

    unsigned program = 0;
    unsigned atlas = 0;
    unsigned framebuffer = 0;
    unsigned picture = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    int vertexCount = 0;
};

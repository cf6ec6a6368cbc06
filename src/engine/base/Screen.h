#pragma once

#include "engine/base/Math.h"

/// The size of the picture in pixels, with or without a window. Screen points run from the bottom left.
class Screen {
public:
    static constexpr int designWidth = 1280;
    static constexpr int designHeight = 720;

    static int Width() { return width; }
    static int Height() { return height; }
    static Vec2 Size() { return {width, height}; }
    static float Aspect() { return Size().x / Size().y; }
    static void SetSize(int newWidth, int newHeight) {
        width = std::max(newWidth, 1);
        height = std::max(newHeight, 1);
    }

private:
    static inline int width = designWidth;
    static inline int height = designHeight;
};

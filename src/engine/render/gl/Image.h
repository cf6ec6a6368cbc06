#pragma once

#include <GLES3/gl3.h>

#include "engine/render/Bitmap.h"

namespace Gl {

/// A texture in the driver, its colours premultiplied by alpha.
class Image {
public:
    /// Enough levels to shrink a picture to an eighth without shimmer.
    static constexpr int mipLevels = 3;

    /// A grey one, each pixel's colour the same in all three channels, is held in two, grey and alpha, and read
    /// back as the four it was made of.
    Image(int width, int height, int levels, bool repeats = false, bool isGrey = false);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    /// Writes a block into every level; that of a grey image must be grey.
    void Write(int x, int y, Bitmap block) const;

    GLuint Id() const { return id; }
    bool IsGrey() const { return isGrey; }

    /// Whether every pixel's colour is the same in all three channels.
    static bool IsGrey(const Bitmap& pixels);

private:
    GLuint id = 0;
    int levels;
    bool isGrey;
};

}  // namespace Gl

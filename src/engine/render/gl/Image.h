#pragma once

#include <GLES3/gl3.h>

#include "engine/render/Bitmap.h"

namespace Gl {

/// A texture in the driver, its colours premultiplied by alpha.
class Image {
public:
    /// Enough levels to shrink a picture to an eighth without shimmer.
    static constexpr int mipLevels = 3;

    Image(int width, int height, int levels, bool repeats = false);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    /// Writes a block into every level.
    void Write(int x, int y, Bitmap block) const;

    GLuint Id() const { return id; }

private:
    GLuint id = 0;
    int levels;
};

}  // namespace Gl

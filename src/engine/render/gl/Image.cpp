/*
 * Makes a texture of fixed size and level count, then fills blocks of it, deriving each smaller
 * level from the one before.
 */
#include "engine/render/gl/Image.h"

#include <algorithm>
#include <bit>

namespace Gl {

// Caps the levels at what halving the longer side down to 1 gives, since glTexStorage2D refuses
// more: for 4 by 2, the bit width of 4 is 3, for sizes 4, 2 and 1.
Image::Image(int width, int height, int levels, bool repeats)
    : levels(std::min(levels, static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width, height)))))) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexStorage2D(GL_TEXTURE_2D, this->levels, GL_RGBA8, width, height);
    // Blending two levels would double the software driver's work for every pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, this->levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Image::~Image() { glDeleteTextures(1, &id); }

void Image::Write(int x, int y, Bitmap block) const {
    block.Premultiply();
    glBindTexture(GL_TEXTURE_2D, id);
    for (int level = 0; level < levels; ++level) {
        if (level > 0) block = block.Halved();
        // The shift rounds down, so x = 5 lands at 2 in level 1.
        glTexSubImage2D(GL_TEXTURE_2D, level, x >> level, y >> level, block.Width(), block.Height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, block.Row(0));
    }
}

}  // namespace Gl

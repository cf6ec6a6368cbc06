#include "engine/render/gl/Image.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace Gl {

Image::Image(int width, int height, int levels, bool repeats, bool isGrey)
    : levels(std::min(levels, static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width, height)))))),
      isGrey(isGrey) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexStorage2D(GL_TEXTURE_2D, this->levels, isGrey ? GL_RG8 : GL_RGBA8, width, height);
    if (isGrey) {
        // The shaders read it as they would the four channels: the grey in each colour, the alpha from the second.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_GREEN);
    }
    // Blending two levels would double the software driver's work for every pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, this->levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Image::~Image() { glDeleteTextures(1, &id); }

bool Image::IsGrey(const Bitmap& pixels) {
    for (int y = 0; y < pixels.Height(); ++y) {
        const Pixel* row = pixels.Row(y);
        for (int x = 0; x < pixels.Width(); ++x) {
            if (row[x].r != row[x].g || row[x].r != row[x].b) return false;
        }
    }
    return true;
}

void Image::Write(int x, int y, Bitmap block) const {
    block.Premultiply();
    glBindTexture(GL_TEXTURE_2D, id);
    std::vector<uint8_t> greys;
    for (int level = 0; level < levels; ++level) {
        if (level > 0) block = block.Halved();
        if (!isGrey) {
            glTexSubImage2D(GL_TEXTURE_2D, level, x >> level, y >> level, block.Width(), block.Height(), GL_RGBA,
                            GL_UNSIGNED_BYTE, block.Row(0));
            continue;
        }
        // Premultiplying and halving keep a grey pixel grey.
        greys.resize(static_cast<size_t>(block.Width()) * block.Height() * 2);
        for (int row = 0; row < block.Height(); ++row) {
            const Pixel* from = block.Row(row);
            uint8_t* to = greys.data() + static_cast<size_t>(row) * block.Width() * 2;
            for (int column = 0; column < block.Width(); ++column) {
                to[column * 2] = from[column].r;
                to[column * 2 + 1] = from[column].a;
            }
        }
        // Rows of two bytes a pixel need not start on a word.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glTexSubImage2D(GL_TEXTURE_2D, level, x >> level, y >> level, block.Width(), block.Height(), GL_RG,
                        GL_UNSIGNED_BYTE, greys.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }
}

}  // namespace Gl

/*
 * Draws single characters with FreeType and turns them into small distance fields. The constructor
 * sets size and spread at four times the final scale; Load then draws a character into the face's
 * one glyph slot, and Render converts that slot in place and averages it down. Each Load
 * overwrites the slot, so its measures must be read before the next.
 */
#include "bake/fonts/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include <algorithm>
#include <stdexcept>

namespace {

// A field worked out at the final size wobbles when it is magnified, so it is made larger and averaged down.
constexpr int oversampling = 4;

// FreeType gives these lengths in 64ths of a pixel of the large size: 2560 is 40 large pixels, or
// 10 final ones.
float ToEmPixels(FT_Pos length) { return static_cast<float>(length) / 64 / oversampling; }

// Rows of the large field run downwards; cells are counted from its lower left.
char MeanOfCell(const FT_Bitmap& field, int cellX, int cellY) {
    int sum = 0;
    for (int y = cellY * oversampling; y < (cellY + 1) * oversampling; ++y) {
        const unsigned char* row = field.buffer + static_cast<ptrdiff_t>(field.rows - 1 - y) * field.pitch;
        for (int x = cellX * oversampling; x < (cellX + 1) * oversampling; ++x) sum += row[x];
    }
    return static_cast<char>(sum / (oversampling * oversampling));
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file) {
    FT_Library created = nullptr;
    if (FT_Init_FreeType(&created) != 0) throw std::runtime_error("FreeType does not start");
    // Handed over before anything else can throw, so a failure below still frees the library, and
    // with it the face.
    library.reset(created, FT_Done_FreeType);
    if (FT_New_Face(created, file.c_str(), 0, &face) != 0) throw std::runtime_error(file.string() + " is not a font");
    // The spread grows with the size, so that after averaging it is spreadPixels again.
    const FT_Int spread = FontData::spreadPixels * oversampling;
    FT_Property_Set(created, "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(face, 0, FontData::emPixels * oversampling);
}

// Index 0 stands for a missing glyph.
bool Typeface::Has(char32_t code) const { return FT_Get_Char_Index(face, code) != 0; }

void Typeface::Load(char32_t code) const {
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) {
        throw std::runtime_error("cannot draw character " + std::to_string(code));
    }
}

float Typeface::CapitalHeight() const {
    Load(U'H');
    return ToEmPixels(face->glyph->metrics.horiBearingY);
}

FontData::Glyph Typeface::Render(char32_t code, std::string& fields) const {
    Load(code);
    const FT_GlyphSlot slot = face->glyph;
    FontData::Glyph glyph{.code = code, .advance = ToEmPixels(slot->advance.x)};
    // A blank such as the space has an advance but no field.
    if (slot->bitmap.rows == 0 || slot->bitmap.width == 0) return glyph;

    // Starting from the drawn glyph, not its outline, copes with strokes that overlap.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) throw std::runtime_error("cannot make a distance field");
    const FT_Bitmap& field = slot->bitmap;
    glyph.left = static_cast<float>(slot->bitmap_left) / oversampling;
    glyph.bottom = static_cast<float>(slot->bitmap_top - static_cast<int>(field.rows)) / oversampling;
    // Only whole cells are kept: 43 columns give 10 cells. As cells are counted from the lower
    // left, the remainder drops off at the right and the top.
    glyph.width = static_cast<int>(field.width) / oversampling;
    glyph.height = static_cast<int>(field.rows) / oversampling;
    glyph.fieldStart = static_cast<int>(fields.size());
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) fields += MeanOfCell(field, x, y);
    }
    return glyph;
}

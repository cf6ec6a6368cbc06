#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/text/FontData.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

/// A font file, from which glyphs are taken as distance fields.
class Typeface {
public:
    /// Throws when the file is no font.
    explicit Typeface(const std::filesystem::path& file);

    bool Has(char32_t code) const;
    float CapitalHeight() const;

    /// Appends the glyph's distance field to `fields` and gives its measures.
    FontData::Glyph Render(char32_t code, std::string& fields) const;

private:
    void Load(char32_t code) const;

    std::shared_ptr<FT_LibraryRec_> library;
    FT_FaceRec_* face = nullptr;  ///< Owned by the library.
};

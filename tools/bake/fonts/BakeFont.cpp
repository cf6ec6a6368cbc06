/*
 * Bakes a font description into two assets of the same name: the packed measures of the glyphs,
 * and one string with all their distance fields. BakeFont finds the installed file, opens it as a
 * Typeface and renders the characters one after another. Each Render call appends to the shared
 * string and notes where its field starts, so both assets must come from the same pass.
 */
#include "bake/BakeStep.h"
#include "bake/ReadRecord.h"
#include "bake/fonts/Typeface.h"
#include "engine/text/Font.h"

namespace {

// Latin with its accents, dashes and quotes, the ellipsis, the euro and the trade mark.
constexpr std::pair<char32_t, char32_t> characterRanges[] = {{0x20, 0x7E},     {0xA0, 0x17F},    {0x2013, 0x2014},
                                                             {0x2018, 0x2026}, {0x20AC, 0x20AC}, {0x2122, 0x2122}};

struct FontSource {
    static void Describe(TypeBuilder<FontSource>& type) {
        type.Field("file", &FontSource::file).Field("sprites", &FontSource::sprites);
    }

    std::string file;
    std::vector<std::string> sprites;
};

std::filesystem::path FindInstalledFont(const std::string& fileName) {
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code unreadable;
        // A folder that cannot be opened gives an empty walk instead of an exception, so the
        // search goes on to the next.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, unreadable)) {
            if (entry.path().filename() == fileName) return entry.path();
        }
    }
    throw std::runtime_error("the font file \"" + fileName + "\" is not installed");
}

BakedAssets BakeFont(const Source& source) {
    const auto wanted = ReadRecord<FontSource>(source.text, "font");
    const Typeface typeface(FindInstalledFont(wanted.file));
    FontData font{.capitalHeight = typeface.CapitalHeight(), .sprites = wanted.sprites};
    std::string fields;
    for (const auto& [first, last] : characterRanges) {
        for (char32_t code = first; code <= last; ++code) {
            // Characters that the typeface lacks are left out without an error.
            if (typeface.Has(code)) font.glyphs.push_back(typeface.Render(code, fields));
        }
    }
    return {{std::string(Font::kind), source.name, font.Pack()}, {std::string(Font::fieldsKind), source.name, fields}};
}

const RegisterStep fonts({.suffix = ".font.json", .bake = BakeFont});

}  // namespace

#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/SourceTree.h"
#include "engine/render/Sprite.h"

/// An SVG source, with what its root's `data-` attributes say about it. Faults are thrown.
class Drawing {
public:
    /// One picture made from the drawing.
    struct Variant {
        std::string suffix;                               ///< Added to the drawing's name.
        std::map<std::string, std::string> replacements;  ///< Of colours and ids, each written in lower case after '#'.
    };

    explicit Drawing(const std::string& text);

    /// The ids that it refers to but does not define.
    std::vector<std::string> MissingIds() const;
    /// Copies in the definitions that it lacks from shared files, and whatever those need in turn.
    void Borrow(const std::vector<SourceFile>& sharedFiles);

    Sprite::Measures Measures() const;
    /// A single one without a suffix, unless the drawing lists variants.
    std::vector<Variant> Variants() const;
    Bitmap Rasterise(const Variant& variant) const;

private:
    std::vector<float> Numbers(const char* attribute, std::initializer_list<size_t> allowedCounts) const;
    std::string Text() const;

    pugi::xml_document document;
};

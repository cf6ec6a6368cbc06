/*
 * Bakes an SVG drawing into a sprite and its pixels for each variant, first borrowing from the
 * shared files when ids are missing. Shared files bake to nothing themselves; they are only
 * loaded, so that a malformed one fails.
 */
#include "bake/pictures/BakePicture.h"

#include "bake/pictures/Drawing.h"

namespace {

const std::string sharedSuffix = ".defs.svg";

BakedAssets BakeDrawing(const Source& source) {
    Drawing drawing(source.text);
    if (!drawing.MissingIds().empty()) drawing.Borrow(source.Others(sharedSuffix));
    BakedAssets assets;
    for (const Drawing::Variant& variant : drawing.Variants()) {
        AddPicture(assets, source.name + variant.suffix, drawing.Measures(), drawing.Rasterise(variant));
    }
    return assets;
}

BakedAssets CheckSharedDefinitions(const Source& source) {
    const Drawing wellFormed(source.text);
    return {};
}

const RegisterStep drawings({.suffix = ".svg", .bake = BakeDrawing});
const RegisterStep sharedDefinitions({.suffix = sharedSuffix, .bake = CheckSharedDefinitions});

}  // namespace

void AddPicture(BakedAssets& assets, const std::string& name, const Sprite::Measures& measures, const Bitmap& pixels) {
    // Both assets carry the same name, so only the kind tells them apart.
    assets.push_back({std::string(Sprite::kind), name, Sprite::Pack(measures, pixels, name)});
    assets.push_back({std::string(Sprite::pixelsKind), name, pixels.Pack()});
}

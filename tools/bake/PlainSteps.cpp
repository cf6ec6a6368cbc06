#include "bake/BakeStep.h"
#include "engine/assets/Pack.h"
#include "engine/base/Json.h"

namespace {

/// Ships the text as it stands, so that an error found while loading can still name its line.
BakedAssets BakeJson(const Source& source) {
    Json::Parse(source.text);
    AssetId id = AssetId::FromFileName(source.name);
    if (id.kind.empty()) {
        id.kind = source.Folder(0) == "scenes" ? "scene" : "template";
    }
    return {{id.kind, id.name, source.text}};
}

BakedAssets BakeText(const Source& source) { return {{"text", source.name, source.text}}; }

const RegisterStep json({.suffix = ".json", .bake = BakeJson});
const RegisterStep texts({.suffix = ".txt", .bake = BakeText});

}  // namespace

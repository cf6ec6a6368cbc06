/*
 * Finds tile templates under a name made of class and colour, and remembers what `Get` found.
 * `Set` writes to the same map and so overrides the bundles until `Clear`, while `CanMake` asks
 * the bundles afresh and sees neither.
 */
#include "board/tiles/TilesDictionary.h"

#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"

namespace {

std::string TemplateName(TileType tileType, TileColorType tileColor) {
    const std::string className(tileType.Name());
    return tileColor == TileColorType::None ? className : className + "_" + EnumName(tileColor);
}

/// Of the loaded bundles: a tile whose bundle is not loaded cannot be made.
Ref<SceneObject> FindTemplate(TileType tileType, TileColorType tileColor) {
    return tileType ? QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>(TemplateName(tileType, tileColor))
                    : nullptr;
}

}  // namespace

bool TilesDictionary::CanMake(TileType tileType, TileColorType tileColor) {
    // `Get` has no such fallback to the colourless template, so true here does not mean that `Get`
    // returns one for this colour.
    return FindTemplate(tileType, tileColor) || FindTemplate(tileType, TileColorType::None);
}

Ref<NormalTile> TilesDictionary::Get(TileType tileType, TileColorType tileColor) {
    // A lookup that finds nothing is remembered too, as an empty entry, and is not repeated until
    // `Clear`.
    const auto [entry, isNew] = tilesDictionary.try_emplace({tileType.Name(), tileColor});
    if (isNew) {
        if (const Ref<SceneObject> object = FindTemplate(tileType, tileColor)) {
            entry->second = object->GetComponent<NormalTile>();
        }
    }
    return entry->second;
}

void TilesDictionary::Set(TileType tileType, TileColorType tileColor, Ref<NormalTile> tileTemplate) {
    tilesDictionary[{tileType.Name(), tileColor}] = std::move(tileTemplate);
}

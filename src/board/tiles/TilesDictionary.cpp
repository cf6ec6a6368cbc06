#include "board/tiles/TilesDictionary.h"

#include "engine/Engine.h"

namespace {

std::string TemplateName(TileType tileType, TileColorType tileColor) {
    const std::string className(tileType.Name());
    return tileColor == TileColorType::None ? className : className + "_" + EnumName(tileColor);
}

bool HasTemplate(TileType tileType, TileColorType tileColor) {
    return tileType && Templates::Exists(TemplateName(tileType, tileColor));
}

}  // namespace

bool TilesDictionary::CanMake(TileType tileType, TileColorType tileColor) {
    return HasTemplate(tileType, tileColor) || HasTemplate(tileType, TileColorType::None);
}

Ref<NormalTile> TilesDictionary::Get(TileType tileType, TileColorType tileColor) {
    const auto [entry, isNew] = tilesDictionary.try_emplace({tileType.Name(), tileColor});
    if (isNew && HasTemplate(tileType, tileColor)) {
        if (const Ref<SceneObject> object = Templates::Load(TemplateName(tileType, tileColor))) {
            entry->second = object->GetComponent<NormalTile>();
        }
    }
    return entry->second;
}

void TilesDictionary::Set(TileType tileType, TileColorType tileColor, Ref<NormalTile> tileTemplate) {
    tilesDictionary[{tileType.Name(), tileColor}] = std::move(tileTemplate);
}

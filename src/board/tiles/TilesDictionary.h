#pragma once

#include <map>
#include <string_view>

#include "board/tiles/NormalTile.h"

/// The tile templates by class and colour, found by name among the loaded bundles' assets: "MossTile_Red", and
/// "MossTile" for colour `None`.
class TilesDictionary {
public:
    /// Whether there is a template of that colour, or one without that can be given it.
    static bool CanMake(TileType tileType, TileColorType tileColor);

    /// The template's tile, which also stands for its kind in a goal; none if there is no such template.
    Ref<NormalTile> Get(TileType tileType, TileColorType tileColor);
    /// Puts another template in the place of the one found by name.
    void Set(TileType tileType, TileColorType tileColor, Ref<NormalTile> tileTemplate);
    bool HasTileType(TileType tileType, TileColorType tileColor) { return static_cast<bool>(Get(tileType, tileColor)); }
    void Clear() { tilesDictionary.clear(); }

private:
    std::map<std::pair<std::string_view, TileColorType>, Ref<NormalTile>> tilesDictionary;
};

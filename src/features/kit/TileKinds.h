#pragma once

#include <concepts>

#include "board/tiles/AbstractTile.h"

/// Whether a tile is of the class that a kind is called like, or of one derived from it: how a family tells another
/// family's tiles apart without knowing their class.
inline bool IsOfKind(const AbstractTile* tile, TileSpawnType kind) { return tile && tile->Class().IsA(TileType(kind)); }
inline bool IsOfKind(const AbstractTile& tile, TileSpawnType kind) { return IsOfKind(&tile, kind); }
template <std::derived_from<AbstractTile> T>
bool IsOfKind(const Ref<T>& tile, TileSpawnType kind) {
    return IsOfKind(tile.Get(), kind);
}

/// The answers that a tile of that kind gives through one of the kit's interfaces, or null for a tile of another kind.
template <class Answers, std::derived_from<AbstractTile> T>
Answers* AnswersOf(T* tile, TileSpawnType kind) {
    return IsOfKind(tile, kind) ? dynamic_cast<Answers*>(tile) : nullptr;
}
template <class Answers, std::derived_from<AbstractTile> T>
Answers* AnswersOf(const Ref<T>& tile, TileSpawnType kind) {
    return AnswersOf<Answers>(tile.Get(), kind);
}

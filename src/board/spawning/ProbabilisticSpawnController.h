#pragma once

#include "board/tiles/NormalTile.h"

/// Counts the plain tiles of each colour, and tilts every random colour towards the ones that are rare.
class ProbabilisticSpawnController : public Component {
public:
    static Ref<ProbabilisticSpawnController> Instance() { return instance; }

    /// A slot of `RuleEntry::genericColors` that is in play; all are equally likely until the board is built.
    int GetRandomTileColor() const;
    int NumTilesOfColor(TileColorType color) const { return tileColorCount[color]; }
    int TileTotalCount() const;

private:
    void OnWake() override;
    void Count(const NormalTile& tile, int step);

    static inline Ref<ProbabilisticSpawnController> instance;

    PerColor<int> tileColorCount{};
    bool isBoardBuilt = false;
};

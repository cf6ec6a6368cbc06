#pragma once

#include "board/grid/Match3BoardPiece.h"
#include "core/singletons/VantleSingleton.h"

/// The cells where a level's ice statue may stand after each break, and which of them it has visited.
class IceStatueController : public VantleSingleton<IceStatueController> {
public:
    static void Describe(TypeBuilder<IceStatueController>& type);

    bool IsStatueSpawnPoint(const Match3BoardPiece& piece) const;

    CellList statueSpawnPoints;
    /// Off, the statue visits the points in their order, one for each level built.
    bool randomSpawn = true;
    std::vector<bool> hasVisitedSpawnPoints;

protected:
    void OnWake() override;
};

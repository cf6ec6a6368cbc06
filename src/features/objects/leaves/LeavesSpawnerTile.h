#pragma once

#include "board/tiles/NormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"

class ClipPlayer;

/// A pile of leaves that is never destroyed: each match beside it, and each hit, throws out a handful of leaves that
/// drift down over the board.
class LeavesSpawnerTile : public NormalTile {
public:
    static void Describe(TypeBuilder<LeavesSpawnerTile>& type);

    /// With the number thrown, which may be 0; before any leaf is made.
    static inline Event<LeavesSpawnerTile&, int> OnSpawnLeaves;

    /// Throws leaves if it still may.
    void StartSpawningLeaves();

    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    bool PreDestroy() override;
    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    /// The level waits for the leaves of its last throws.
    bool HasPendingAction() const override;
    /// A blast throws leaves, and does not hit it again.
    bool Freeze() override;
    bool CountsForGoals() const override { return false; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SpawnMatchEffect();
    void SpawnLeaves();
    void StartFalling(const Ref<SceneObject>& leaf);
    void RaiseOnSpawnNewLeaves(int count) { OnSpawnLeaves.Raise(*this, count); }
    void RegisterNeighborBoardPieces(bool subscribe);
    void OnNeighborDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& neighbor);
    void HandleOnFreeFall() { isActive = false; }

    std::vector<Ref<SceneObject>> leafTemplates;
    Ref<SceneObject> leavesEffectTemplate;
    Ref<ClipPlayer> animationSpawner;
    int minLeavesSpawned = 2;
    int maxLeavesSpawned = 5;
    float leafObjectZPos = 10;
    bool isActive = false;
    Ref<NeighbourMatchesListener> neighbours;
};

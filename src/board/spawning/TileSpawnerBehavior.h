#pragma once

#include <deque>

#include "board/grid/Match3BoardPiece.h"

/// Refills its cell whenever that is empty, letting new tiles in from behind a mask as one falling stream.
class TileSpawnerBehavior : public Component {
public:
    /// As it starts, which is when the level does.
    static inline Event<TileSpawnerBehavior&> OnTileSpawnerDetected;
    static inline Event<TileSpawnerBehavior&> OnGlobalTileSpawnerPieceEmpty;

    /// Sees to it that there is a rule, and that every rule has an owner list.
    void InitComponent();
    void EnlargeMask();

    Ref<Match3BoardPiece> boardPiece;
    /// Used in turn, one for each refill that no immediate rule takes.
    SpawnRuleList tileSpawnRules;
    bool autoAddColorEaters = true;
    Ref<SceneObject> topSpawnMaskTransform;

private:
    void OnWake() override;
    void OnStart() override;
    void CreateMask();

    void OnBoardPieceTileChanged();
    Routine RefillOnceUnblocked();
    void Refill();
    bool MayServe(const TileSpawnRule& rule) const;
    bool SpawnImmediateRule(const std::shared_ptr<TileSpawnRule>& rule);
    void SpawnNormalTileSpawnRules();
    bool SpawnNewTileInQueue(std::shared_ptr<TileSpawnRule> spawnRule, bool isImmediate);
    Routine ProcessSpawnQueue();
    bool CanRelease() const;
    void Release(NormalTile& tile);
    void OnBoardShuffleFinishedHandler() { lastSpawnedTile = boardPiece->Tile(); }

    Vec3 spawnPoint{0};
    size_t currentSpawnRuleIdx = 0;
    /// Made and inactive; they leave from the back.
    std::deque<Ref<NormalTile>> spawnQueue;
    Ref<NormalTile> lastSpawnedTile;
    bool isSpawnQueueUpdating = false;
    bool isWaitingForUnblock = false;
    /// The colour islands have had their chance to take this spawner into account.
    bool unblockedDirty = false;
};

#pragma once

#include "board/tiles/NormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"

class Animator;

/// A tree that never leaves the board: matches beside it and hits grow it, and once grown it bears an apple every few
/// moves, which the next match beside it or hit shakes off to the objectives.
class FruitTreeTile : public NormalTile {
public:
    static void Describe(TypeBuilder<FruitTreeTile>& type);

    /// At each stage grown, and as an apple appears.
    static inline Event<FruitTreeTile&> OnFruitTreeTileGrow;
    /// As an apple is shaken off.
    static inline Event<FruitTreeTile&> OnFruitTreeTileShake;

    int HP() const { return currentHP; }
    /// Takes the stage, unless the tree is grown.
    void SetHP(int value);
    int MaxHP() const { return maxHP; }
    bool HasApple() const { return hasApple; }
    bool IsCollectingApple() const { return isCollectingApple; }
    /// One hit: a stage, or the apple shaken off, or nothing for a grown tree without one.
    void TakeDamage();
    void HandleOnNeighborTileDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& tile);
    void HandleOnNewMove();
    void GrowApple();
    void PrepareToSpawnApple();
    void SpawnApple();
    void ShakeTree();
    /// −1 for the present stage.
    void UpdateTreeStageTransform(int stage = -1);
    void UpdateIsDestructible();

    void InitComponent() override;
    /// Takes the hit and refuses: the tree never leaves.
    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    /// Blasts pass a grown tree that bears no apple.
    bool Freeze() override;
    /// Its goal counts the apples that reach it.
    bool CountsForGoals() const override { return false; }

    bool treeGrowsAutomaticallyAfterFirstHit = false;
    int appleGrowthTime = 3;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Routine Grow();
    Routine TrySpawnAppleWithDelay();
    Routine IdleShake();
    Routine CollectApple();
    Ref<Animator> StageAnimator(int stage) const;
    void RaiseOnFruitTreeTileGrow() { OnFruitTreeTileGrow.Raise(*this); }
    void RaiseOnFruitTreeTileShake() { OnFruitTreeTileShake.Raise(*this); }

    Ref<NeighbourMatchesListener> neighbourListener;
    int currentHP = 0;
    bool hasApple = false;
    bool isCollectingApple = false;
    Ref<SceneObject> appleTransform;
    Ref<Animator> appleAnimator;
    int movesSinceLastAppleCollected = 0;
    int maxHP = 3;
    float spawnAppleDelay = 0.5f;
    float idleShakeIntervalMin = 1.5f;
    float idleShakeIntervalMax = 2.5f;
    Ref<SceneObject> appleTemplate;
    Vec3 appleOffset{0};
    float appleCollectedShakeDuration = 1;
    float appleCollectedShakeAmplitude = 0.25f;
    float appleCollectedShakePeriod = 0.25f;
    float appleCollectedShakeDelta = 0.25f;
    std::vector<Ref<SceneObject>> treeStages;
    std::vector<Ref<Animator>> treeStageAnimators;
    bool isListeningToMoves = false;
    [[maybe_unused]] bool isListeningToStableBoard = false;
};

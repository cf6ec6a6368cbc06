#pragma once

#include <memory>

#include "board/spawning/TileSpawnRule.h"
#include "board/tiles/NormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"
#include "engine/world/Routine.h"

class Animator;
class DropperBehaviour;
class ParticleSystem;
class SpriteRenderer;

/// A colourless box shut by locks; each match beside it and each hit opens one, and once the last is open it throws
/// tiles onto its own cell and the cells around it, and is gone.
class GiftBoxTile : public NormalTile {
public:
    static void Describe(TypeBuilder<GiftBoxTile>& type);

    static inline Event<GiftBoxTile&> OnGlobalGiftBoxTileInit;
    /// As the last lock starts to open.
    static inline Event<GiftBoxTile&> OnGlobalGiftBoxTileOpening;
    /// Once for each throw it tries, with the class the rule made last, none before its first.
    static inline Event<GiftBoxTile&, TileType> OnGlobalTileSpawned;
    static inline Event<GiftBoxTile&> OnGlobalGiftBoxTileDestroy;

    /// A plain tile, or none: what a throw may land on.
    static bool ValidTile(const Ref<NormalTile>& tile);

    int HP() const { return currentHP; }
    /// Opens the locks down to that many; nothing once none is left, after the free fall started, or while it goes.
    void SetHP(int value);
    bool IsOpening() const { return opening; }
    bool IsSpawning() const { return spawning; }

    /// Where a throw of a tile of that class lands: the box's own cell or one around it, marked until it lands.
    Ref<Match3BoardPiece> ChooseTargetPieceForType(TileType tileType);
    /// Drops of colours whose goal is met are not thrown any more.
    void CheckUnneededSpawns();

    bool PreDestroy() override;
    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    bool HasPendingAction() const override { return spawning; }
    /// A blast opens a lock; the blast leaves the box to burst by itself.
    bool Freeze() override;
    bool CountsForGoals() const override { return false; }

    int maxHP = 3;
    Ref<Animator> boxAnimator;
    Ref<ParticleSystem> openingParticles;
    Ref<SpriteRenderer> openBox;
    Ref<SceneObject> trailParticleTemplate;
    /// One for each hit point, hidden in order as the locks open.
    std::vector<Ref<SpriteRenderer>> locks;
    std::shared_ptr<TileSpawnRule> spawnRule = std::make_shared<TileSpawnRule>(RuleEntries{});
    int minNumTilesToSpawn = 1;
    int maxNumTilesToSpawn = 5;
    float openDuration = 0.3f;
    float minDelayToShake = 2;
    float maxDelayToShake = 4;
    float shakeDuration = 0.25f;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    using DropperList = std::vector<Ref<DropperBehaviour>>;

    Routine OpenAnimation(int hp);
    Routine SpawnTilesAndDestroy();
    Routine IdleShake();
    void HideLock(int index);
    /// Puts the thrown tile on the cell and flies it in from the box.
    void Throw(NormalTile& tile, Match3BoardPiece& target, bool withTrail);
    void DestroyGiftBox(const DropperList& droppers, const CellList& targets);
    /// Needs nothing of the box, which may be gone by the time the tile lands.
    static void OnScaleComplete(const Ref<Match3BoardPiece>& target, const Ref<NormalTile>& tile);
    void HandleOnNeighborTileDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& neighbor,
                                     NormalTile& neighborTile);
    void HandleOnFreeFall(const std::string& eventName);
    static void HoldDrops(Match3BoardPiece& cell, DropperList& droppers);

    int currentHP = 0;
    bool canBeHit = true;
    bool opening = false;
    bool shaking = false;
    bool spawning = false;
    std::string openParam = "Open";
    std::string shakeParam = "Shake";
    std::string lastOpenParam = "LastOpen";
    std::string shakeAnim = "v280_giftbox_shake";
    Ref<NeighbourMatchesListener> neighbourListener;
};

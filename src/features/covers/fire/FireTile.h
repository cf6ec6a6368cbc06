#pragma once

#include "features/kit/BlockerTile.h"
#include "features/kit/TileAnswers.h"

class Animator;

/// A hearth that hits and the matches beside it feed; once full, each feeding burns the tiles above and beside it.
class FireTile : public BlockerTile, public HitPoints {
public:
    static void Describe(TypeBuilder<FireTile>& type);

    /// Once in its life, as it becomes full.
    static inline Event<FireTile&> OnFireMax;
    static inline Event<FireTile&> OnFireBurst;
    // The fire itself raises neither of these.
    static inline Event<FireTile&> OnFireInit;
    static inline Event<FireTile&> OnFireHit;

    /// Its heat.
    int HP() const override { return currentHP; }
    int MaxHP() const override { return maxHP; }
    /// A rise feeds it. A fall cools it, unless it has ever been full.
    void SetHP(int value) override;
    /// It bursts no more.
    void DeactivateFireTile() { isActive = false; }

    void InitComponent() override;
    void InitAfterAttachedToBoard() override;
    bool PreDestroy() override;
    void TileDestroy(bool /*useEffect*/) override { SetHP(currentHP + 1); }

private:
    void OnWake() override;
    void HandleGameEnd() { DeactivateFireTile(); }
    void IncreaseFire(int newHp);
    void DecreaseFire(int newHp);
    void RaiseWithSound(Event<FireTile&>& event, std::string_view sound);

    Routine BurnTiles();
    Routine SendFireFrags();
    CellList CellsInReach() const;
    TileList TilesToBurn() const;
    void BurnEmptyFrostPieces() const;

    int maxHP = 0;
    /// The flames of a burst; it takes as long as their clip.
    Ref<SceneObject> tileFireFrag;
    float waitTimeBeforeUnlockingBoardAfterBurningTiles = 1;

    int currentHP = 0;
    AssetRef<Material> woodMaterial;
    bool alreadySentEvent = false;
    bool isBurning = false;
    bool isActive = true;
    Ref<Animator> animator;
};

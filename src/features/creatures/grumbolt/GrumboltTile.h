#pragma once

#include "board/tiles/NormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"

class ClipPlayer;

/// A large snow creature that stands on the board with hit points: matches beside it and blasts wear it down, and its
/// last hit breaks it and calls up a snowfall over the board. Led out through an exit instead, it brings no snow.
class GrumboltTile : public NormalTile {
public:
    static void Describe(TypeBuilder<GrumboltTile>& type);

    static inline Event<GrumboltTile&> OnGrumboltTileInit;
    static inline Event<GrumboltTile&> OnGrumboltTileHit1;
    static inline Event<GrumboltTile&> OnGrumboltTileHit2;
    static inline Event<GrumboltTile&> OnGrumboltTileBeginDrop;
    static inline Event<GrumboltTile&> OnGrumboltTileDropped;
    static inline Event<GrumboltTile&> OnGrumboltTileDestroyed;

    int HP() const { return remainingHP; }
    /// Plays the first hit while some are left.
    void SetHP(int value);
    bool IsDropping() const { return isDropping; }
    bool WasDropped() const { return wasDropped; }

    void InitComponent() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    void InitAfterAttachedToBoard() override;
    void RaiseEventTileMovingChanged() override;
    void RaiseEventSwitchSuccess(NormalTile& neighborTile) override;
    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    bool Freeze() override { return !IsDestroying(); }
    int ExitKinds() const override;
    void OnExitReached(Component& exit) override;

    Routine Drop();
    void RenewNeighborSubscription();
    void ClearNeighborSubscription();

    int maxHP = 1;
    Ref<ClipPlayer> grumboltAnimation;
    std::string firstHitAnim;
    std::string secondHitAnim;
    float deltaShake = 0.05f;
    float shakeAmplitude = 0.5f;
    float shakePeriod = 0.08f;
    /// Added to a clip's length.
    float delay = 0;
    float tileDropAnimDelay = 0.2f;
    float verticalDropFactor = 1.5f;

private:
    void OnNeighborDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& neighbor, NormalTile& destroyed);
    void GrumboltAnimStateFirstHit();
    void GrumboltAnimStateSecondHit();
    Routine GrumboltDelayedDestroy();
    void Shake(float seconds, bool putBack);
    float ClipLength(const std::string& name) const;

    int remainingHP = 1;
    bool isDropping = false;
    bool wasDropped = false;
    bool canBeDropped = true;
    Vec3 modelLocalPosition{0};
    Ref<NeighbourMatchesListener> neighbours;
};

#pragma once

#include "board/tiles/NormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"

/// A colourless balloon with hit points, which each match beside it and each hit costs one; at none it pops, takes a
/// layer off its cell and floats away.
class BalloonTile : public NormalTile {
public:
    static void Describe(TypeBuilder<BalloonTile>& type);

    /// Once for each balloon, as it pops.
    static inline Event<BalloonTile&> OnBalloonTilePop;

    int HP() const { return currentHP; }
    /// Writing 0 pops it; once popped it takes no more writes.
    void SetHP(int value);

    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    void RaiseEventTileMovingChanged() override;
    /// Costs a hit point and refuses: the ordinary destroy path never removes a balloon.
    bool PreDestroy() override;
    /// What another feature does to remove it costs one hit point too.
    void TileDestroy(bool useEffect) override;
    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void RaiseEventSwitchSuccess(NormalTile& neighborTile) override;
    /// Lines and blasts take it as a target, with no ice.
    bool Freeze() override { return !IsDestroying(); }
    bool CountsForGoals() const override { return false; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void RenewNeighborSubscription();
    void ClearNeighborSubscription();
    void OnNeighborDestroyed(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& tile);
    void RemoveFrostLayer();
    void SpawnBalloonEffect();
    Routine DestroyBalloon();
    void RaiseOnBalloonTilePop() { OnBalloonTilePop.Raise(*this); }

    int maxHP = 1;
    int currentHP = 0;
    /// The balloon that floats away.
    Ref<SceneObject> balloonEffect;
    Ref<NeighbourMatchesListener> neighbours;
};

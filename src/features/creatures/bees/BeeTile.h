#pragma once

#include "board/tiles/BrimoraNormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"
#include "features/kit/TileAnswers.h"

class BeeRenderer;

/// A hive of two bees, which fly out along the line of the hit that it takes and leave honey on the cells they pass.
class BeeTile : public BrimoraNormalTile, public MatchAlongTile {
public:
    NAMED_MEMBER_ENUM(BeeMatch, horizontal, vertical, none);

    static inline Event<BeeTile&> OnBeeHit;

    BeeMatch MatchDirection() const { return matchDirection; }
    void MatchAcrossSweep(bool sameColumn) override {
        matchDirection = sameColumn ? BeeMatch::horizontal : BeeMatch::vertical;
    }
    bool TilesWasMatched() const { return tilesWasMatched; }

    /// It sends its bees, once, and leaves its cell a moment later; the board's destroyed events are not raised.
    bool PreDestroy() override;
    bool Freeze() override { return true; }
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    void InitAfterAttachedToBoard() override;

    BeeMatch matchDirection = BeeMatch::none;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void HandleOnNeighborTileDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& tile);
    Routine LeaveCell();

    Ref<NeighbourMatchesListener> neighbourListener;
    Ref<BeeRenderer> beeRenderer;
    bool tilesWasMatched = false;
};

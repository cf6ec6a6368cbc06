#pragma once

#include "board/tiles/NormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"

/// A colourless tile that stays where it is put, and is worn down by lines, blasts and the matches beside it.
///
/// Its template extends `BlockerTile`, which fixes it in place.
class BlockerTile : public NormalTile {
public:
    void InitAfterAttachedToBoard() override;
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    /// It takes the hit of a line or a blast, but shows no ice.
    bool Freeze() override { return !IsDestroying(); }

protected:
    void OnWake() override;
    /// Starts listening, or listens where the tile is now.
    virtual void RenewNeighborSubscription();
    /// Once for each matched tile destroyed beside it; by default that is a hit like any other.
    virtual void OnNeighborMatched() { Destroy(); }

    Ref<NeighbourMatchesListener> neighbours;

private:
    void OnNeighborTileDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& tile);
};

#pragma once

#include "board/tiles/BrimoraNormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"
#include "features/kit/TileFootprint.h"
#include "features/objects/ornament_tree/OrnamentTreeTileRenderer.h"

/// A tree two cells tall that the matches beside it and the blasts on it hit; a hit tree goes dark and, once the board
/// is still, throws a gift onto a plain tile nearby. It is never destroyed.
class OrnamentTreeTile : public BrimoraNormalTile {
public:
    using HitTree = OrnamentTreeTileRenderer::HitTree;

    static void Describe(TypeBuilder<OrnamentTreeTile>& type);

    /// On every hit, lit or dark.
    static inline Event<OrnamentTreeTile&> OnOrnamentTreeTileMatched;

    /// Plays the hit, then tells the controller.
    void TileMatched();

    /// A hit that leaves it standing.
    bool PreDestroy() override;
    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    /// Lines and blasts take it among their targets, with no ice, and so reach `PreDestroy`.
    bool Freeze() override { return true; }
    bool CountsForGoals() const override { return false; }

    /// The controller has queued it, or is throwing its gift.
    bool isSpawning = false;
    Ref<OrnamentTreeTileRenderer> ornamentTreeTileRenderer;
    /// Where its gifts land first, if they can.
    CellList boardPiecesToSpawn;
    HitTree currentHit = HitTree::unknown;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void CreateAdditionalTiles();
    void ReadPreferredCells();
    void RegisterNeighbourBoardPieces(bool subscribe);
    void HandleOnNeighborTileDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& sender,
                                     NormalTile& neighbor);

    TileFootprint footprint{{{0, 0}, {-1, 0}}};
    Ref<NeighbourMatchesListener> neighbours;
};

#pragma once

#include "board/grid/Match3BoardPiece.h"

/// One fall of one tile, from leaving its cell to coming to rest, advanced once a frame.
///
/// A tile claims the next cell before it moves there, so the tiles of a column need no order among themselves.
class TileFall {
public:
    /// Whether a resting tile has somewhere to go, or is not on its cell yet.
    static bool ShouldStart(const NormalTile& tile);

    explicit TileFall(NormalTile& tile);

    /// True once the tile has landed.
    bool Step();

private:
    Ref<Match3BoardPiece> ChooseStraightStep(const Match3BoardPiece& curPiece, bool reached);
    Ref<Match3BoardPiece> ChooseDiagonalStep(const Match3BoardPiece& curPiece);
    bool KeepWaiting();
    Ref<Match3BoardPiece> EndWait();
    bool Land(Match3BoardPiece& curPiece);

    NormalTile& tile;
    Ref<Match3BoardPiece> startingPiece;
    bool tileMovedDiagonally = false;

    /// The cell diagonally below that another tile is passing through.
    Ref<Match3BoardPiece> awaitedPiece;
    bool raisedTileStoppedMoving = false;
};

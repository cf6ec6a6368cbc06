#pragma once

#include "board/grid/Match3BoardPiece.h"

/// Takes a cell and its tile out of play for as long as anyone asks, and puts back what they were.
class CachedLogicPiece {
public:
    explicit CachedLogicPiece(Match3BoardPiece& cell) : cachedBoardPiece(cell) {}

    void DisableLogic();
    void EnableLogic();
    int LockCount() const { return lockCount; }

private:
    Ref<Match3BoardPiece> cachedBoardPiece;
    Ref<NormalTile> cachedTile;
    bool bpAllowTileFalling = true;
    bool isUserMoveable = true;
    bool gravityEnabled = true;
    bool switchBackOnMatchFail = true;
    int lockCount = 0;
};

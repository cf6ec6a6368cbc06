/*
 * Requests are counted: the first DisableLogic saves the flags and switches them off, and the
 * EnableLogic that brings the count back to zero restores them.
 */
#include "board/grid/CachedLogicPiece.h"

#include <utility>

void CachedLogicPiece::DisableLogic() {
    if (lockCount++ > 0) return;
    bpAllowTileFalling = cachedBoardPiece->AllowsTileFalling();
    cachedBoardPiece->SetAllowTileFalling(false);
    cachedTile = cachedBoardPiece->Tile();
    if (cachedTile) {
        cachedTile->Lock();
        isUserMoveable = std::exchange(cachedTile->isUserMoveable, false);
        gravityEnabled = std::exchange(cachedTile->gravityEnabled, false);
        switchBackOnMatchFail = std::exchange(cachedTile->switchBackOnMatchFail, false);
    }
}

void CachedLogicPiece::EnableLogic() {
    // A call at zero changes nothing, so the count cannot go negative.
    if (lockCount == 0 || --lockCount > 0) return;
    cachedBoardPiece->SetAllowTileFalling(bpAllowTileFalling);
    // The tile that was locked is restored, whatever the cell holds now.
    if (cachedTile) {
        cachedTile->isUserMoveable = isUserMoveable;
        cachedTile->gravityEnabled = gravityEnabled;
        cachedTile->switchBackOnMatchFail = switchBackOnMatchFail;
        cachedTile->Unlock();
    }
}

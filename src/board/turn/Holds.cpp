/*
 * Supplies the counting behind each hold: a step of 1 when it is taken and of -1 when it is
 * released. Holds on one target therefore add up, and it is free again only after the last
 * release.
 */
#include "board/turn/Holds.h"

#include <utility>

#include "board/moves/PossibleMatchesController.h"
#include "board/turn/Match3BoardGameLogic.h"

namespace {

void CountUnstableLock(Match3BoardGameLogic& logic, int step) {
    // The count changes before the check, which would otherwise still see the hold being released.
    logic.SetUnstableLock(logic.UnstableLock() + step);
    if (step < 0) logic.TryCheckStableBoard();
}

// This counter counts permissions, so the sign is reversed: from 1, two holds bring it to -1, and
// both must go before it is 1 again.
void CountHintLock(PossibleMatchesController& hints, int step) { hints.SetEnabledCount(hints.EnabledCount() - step); }

void CountCellBlock(Match3BoardPiece& cell, int step) { cell.SetBlockCount(cell.BlockCount() + step); }

void CountCellLock(Match3BoardPiece& cell, int step) { cell.SetLockCount(cell.LockCount() + step); }

void CountTileLock(AbstractTile& tile, int step) { step > 0 ? tile.Lock() : tile.Unlock(); }

}  // namespace

BoardHold::BoardHold() : Hold(TakeHold(Match3BoardGameLogic::Instance(), CountUnstableLock)) {}

HintHold::HintHold() : Hold(TakeHold(PossibleMatchesController::Instance(), CountHintLock)) {}

CellBlock::CellBlock(Match3BoardPiece& cell) : Hold(TakeHold(Ref<Match3BoardPiece>(cell), CountCellBlock)) {}

CellLock::CellLock(Match3BoardPiece& cell) : Hold(TakeHold(Ref<Match3BoardPiece>(cell), CountCellLock)) {}

TileLock::TileLock(AbstractTile& tile) : Hold(TakeHold(Ref<AbstractTile>(tile), CountTileLock)) {}

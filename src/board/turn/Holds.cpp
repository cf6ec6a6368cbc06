#include "board/turn/Holds.h"

#include <utility>

#include "board/input/TileSwitchInput.h"
#include "board/moves/PossibleMatchesController.h"
#include "board/turn/Match3BoardGameLogic.h"

namespace {

/// Counts up now and returns the step that counts down, which does nothing once the target is gone.
template <class Target, class Count>
std::function<void()> Take(Ref<Target> target, Count count) {
    if (target) count(*target, 1);
    return [target, count] {
        if (target) count(*target, -1);
    };
}

void CountUnstableLock(Match3BoardGameLogic& logic, int step) {
    logic.SetUnstableLock(logic.UnstableLock() + step);
    if (step < 0) logic.TryCheckStableBoard();
}

void CountInputLock(TileSwitchInput& input, int step) { step > 0 ? input.DisableInput() : input.EnableInput(); }

void CountHintLock(PossibleMatchesController& hints, int step) { hints.SetEnabledCount(hints.EnabledCount() - step); }

void CountCellBlock(Match3BoardPiece& cell, int step) { cell.SetBlockCount(cell.BlockCount() + step); }

void CountCellLock(Match3BoardPiece& cell, int step) { cell.SetLockCount(cell.LockCount() + step); }

void CountTileLock(AbstractTile& tile, int step) { step > 0 ? tile.Lock() : tile.Unlock(); }

}  // namespace

BoardHold::BoardHold() : Hold(Take(Match3BoardGameLogic::Instance(), CountUnstableLock)) {}

InputHold::InputHold() : Hold(Take(TileSwitchInput::Instance(), CountInputLock)) {}

HintHold::HintHold() : Hold(Take(PossibleMatchesController::Instance(), CountHintLock)) {}

CellBlock::CellBlock(Match3BoardPiece& cell) : Hold(Take(Ref<Match3BoardPiece>(cell), CountCellBlock)) {}

CellLock::CellLock(Match3BoardPiece& cell) : Hold(Take(Ref<Match3BoardPiece>(cell), CountCellLock)) {}

TileLock::TileLock(AbstractTile& tile) : Hold(Take(Ref<AbstractTile>(tile), CountTileLock)) {}

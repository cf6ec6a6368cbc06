/*
 * Turns each spent move into one step of all belts. A new move only sets `newMoveDone`; the end of
 * the stable-board phase takes the flag and starts a routine that waits until the board is idle,
 * then moves every belt. Stable boards with no step owed, and cascades, put resting belts back in
 * place. It also fits tiles with the belt components as they are created.
 */
#include "features/covers/belts/ConveyorBeltController.h"

#include "board/moves/BoardShuffleController.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "features/covers/belts/ResizeTileForConveyorBelt.h"
#include "features/covers/belts/UpdateMaterialShaderForConveyorBelt.h"

REGISTER_TYPE(ConveyorBeltController, Component);

namespace {

constexpr float riderScale = 0.8f;

/// The board's own templates know no feature, so the tiles of a level with belts get these as they are made.
void FitForBelts(NormalTile& tile) {
    // Tested first, so a tile that already has the component is not scaled twice. The scale may be
    // set after the adding, as it is read only when the tile changes cells.
    if (!tile.GetComponent<ResizeTileForConveyorBelt>()) {
        tile.Object().AddComponent<ResizeTileForConveyorBelt>()->tileScale = riderScale;
    }
    if (!tile.GetComponent<UpdateMaterialShaderForConveyorBelt>()) {
        tile.Object().AddComponent<UpdateMaterialShaderForConveyorBelt>();
    }
}

bool MayMove() { return !Match3BoardGameLogic::Instance()->IsGameOver() && !BoardShuffleController::IsReshuffling(); }

// A belt in mid-step reports a pending action, so a new step also waits for the last one to end.
bool BoardHasPendingActions() {
    const auto isBusy = [](const Ref<Match3BoardPiece>& cell) {
        const Ref<NormalTile> tile = cell->Tile();
        return cell->HasPendingAction() ||
               (tile && (tile->HasPendingAction() || !tile->IsAtRest() || tile->IsLocked()));
    };
    return std::ranges::any_of(Match3BoardGameLogic::Instance()->Board().Cells(), isBusy);
}

}  // namespace

void ConveyorBeltController::OnWake() {
    Match3BoardGameLogic::Instance()->loseConditions->OnNewMove.Subscribe(this, &ConveyorBeltController::HandleNewMove);
    Match3BoardGameLogic::OnStableBoard.Subscribe(this, &ConveyorBeltController::HandleStableBoard);
    Match3BoardGameLogic::OnDestroyLastFoundMatches.Subscribe(this, &ConveyorBeltController::HandleCascade);
    Match3BoardGameLogic::OnPostStableBoardComplete.Subscribe(this,
                                                              &ConveyorBeltController::HandlePostStableBoardComplete);
    Match3Tile::OnAnyTileCreated.Subscribe(this, [](NormalTile& tile) { FitForBelts(tile); });
}

void ConveyorBeltController::HandleStableBoard() {
    if (!newMoveDone) ResetBelts();
}

void ConveyorBeltController::ResetBelts() {
    for (const Ref<ConveyorBeltBoardPiece>& belt : conveyorBeltBoardPieces) belt->Reset();
}

void ConveyorBeltController::HandlePostStableBoardComplete() {
    // `MayMove` stands first so that a refusal leaves the flag set, and the step is made at a
    // later stable board.
    if (MayMove() && std::exchange(newMoveDone, false)) StartRoutine(TryMoveConveyorBelt());
}

Routine ConveyorBeltController::TryMoveConveyorBelt() {
    while (BoardHasPendingActions()) co_await EndOfFrame{};
    // Asked again because the wait above can take many frames.
    if (!MayMove()) {
        // A reshuffle or the end of the game came first, so the step is still owed.
        newMoveDone = true;
        co_return;
    }
    // No waiting inside this loop: every belt must note its own tile before any belt hands over.
    for (const Ref<ConveyorBeltBoardPiece>& belt : conveyorBeltBoardPieces) belt->Move();
}

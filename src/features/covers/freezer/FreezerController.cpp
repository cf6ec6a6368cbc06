/*
 * Counts the moves whose spread is still due and starts one Spread routine for each, when the
 * board has settled or when the next move comes early. The freezers register themselves here;
 * Spread picks one and has it replicate, unless one was destroyed or the game is over.
 */
#include "features/covers/freezer/FreezerController.h"

#include "board/goals/AbstractLoseCondition.h"
#include "board/moves/BoardShuffleController.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "features/covers/freezer/FreezerTile.h"

REGISTER_TYPE(FreezerController, Component);

void FreezerController::OnWake() {
    // A second controller removes itself before it subscribes, so a move is not counted twice.
    if (instance) return RemoveComponent();
    instance = this;
    Match3BoardGameLogic::Instance()->loseConditions->OnNewMove.Subscribe(this, &FreezerController::OnNewMove);
    Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &FreezerController::OnPostStableBoard);
}

void FreezerController::Add(FreezerTile& freezer) { allFreezers.emplace_back(freezer); }

void FreezerController::Remove(const FreezerTile& freezer) {
    std::erase_if(allFreezers, [&](const Ref<FreezerTile>& listed) { return !listed || &*listed == &freezer; });
}

void FreezerController::ReportDestroyed(const FreezerTile& freezer) {
    freezerDestroyedThisTurn = true;
    Remove(freezer);
}

void FreezerController::OnNewMove() {
    freezerDestroyedThisTurn = false;
    // A player who moves before the board has settled does not get out of the last move's spread.
    if (++newMoveCounter > 1) OnPostStableBoard();
}

void FreezerController::OnPostStableBoard() {
    // A board that settles with no move due brings no spread. Two quick moves raise the counter to
    // 2; the second starts a spread at once and leaves 1 for the settled board.
    if (newMoveCounter == 0) return;
    --newMoveCounter;
    StartRoutine(Spread());
}

Routine FreezerController::Spread() {
    co_await EndOfFrame{};
    while (BoardShuffleController::IsReshuffling()) co_await NextFrame{};
    // The exchange stands first so that the flag is cleared even when the game is over.
    if (std::exchange(freezerDestroyedThisTurn, false) || Match3BoardGameLogic::Instance()->IsGameOver()) co_return;
    if (const Ref<FreezerTile> spreader = ChooseSpreader()) spreader->Replicate();
}

Ref<FreezerTile> FreezerController::ChooseSpreader() const {
    const int count = static_cast<int>(allFreezers.size());
    const int first = Random::Range(0, count);
    Ref<FreezerTile> fallback;
    for (int step = 0; step < count; ++step) {
        // With three freezers and first 2, the order is 2, 0, 1. The refresh also fills the lists
        // that Replicate picks from, and Spread calls it without waiting in between. With no
        // freezers the loop is skipped and the result is null.
        const Ref<FreezerTile>& freezer = allFreezers[(first + step) % count];
        freezer->RefreshValidIndexList();
        if (!freezer->validReplicationList.empty()) return freezer;
        if (!freezer->validReplicationListSpecial.empty()) fallback = freezer;
    }
    return fallback;
}

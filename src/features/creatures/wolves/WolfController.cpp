/*
 * Runs the wolves' turn: it counts down their jumps, starts those that are due and creates the
 * wolves that the goal has asked for. One shared instance holds the wolf list and the request, and
 * each finished jump unsettles the board.
 */
#include "features/creatures/wolves/WolfController.h"

#include "board/goals/AbstractLoseCondition.h"
#include "board/moves/BoardShuffleController.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "features/creatures/wolves/WolfTile.h"

REGISTER_TYPE(WolfController, Component);

void WolfController::OnWake() {
    if (instance) {
        RemoveComponent();
        return;
    }
    instance = Ref<WolfController>(*this);
    Match3BoardGameLogic::Instance()->loseConditions->OnNewMove.Subscribe(this, &WolfController::OnNewMove);
    Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &WolfController::OnPostStableBoard);
    WolfTile::OnWolfTileFinishJump.Subscribe(this, &WolfController::OnWolfTileFinishJump);
}

void WolfController::OnDestroy() {
    // A duplicate that removed itself in OnWake never subscribed, and must not clear the instance
    // that is in use.
    if (instance != this) return;
    instance = nullptr;
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        logic->loseConditions->OnNewMove.Unsubscribe(this, &WolfController::OnNewMove);
    }
}

// A jump ends after the turn that started it was over: the board takes its turn again.
void WolfController::OnWolfTileFinishJump(WolfTile& /*wolf*/) { Match3BoardGameLogic::Instance()->UnsettleBoard(); }

Routine WolfController::TakeTurn() {
    co_await EndOfFrame{};
    while (BoardShuffleController::IsReshuffling()) co_await NextFrame{};
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    if (logic.IsGameOver()) co_return;
    TryJump();
    // Cleared only after TryJump, which does nothing when the counter is zero.
    newMoveCounter = 0;
    if (noOfWolfTilesToCreate > 0) {
        // The request is set to zero before the wolves are made, so a new one written while they
        // are created is kept for a later turn.
        WolfTile::CreateWolves(std::exchange(noOfWolfTilesToCreate, 0));
        logic.UnsettleBoard();
    }
}

void WolfController::TryJump() {
    if (allWolves.empty() || newMoveCounter == 0) return;
    for (const Ref<WolfTile>& wolf : allWolves) wolf->SetTurnsLeftToJump(wolf->TurnsLeftToJump() - 1);
    // The board is not stable while they jump; their landing asks for it to be checked again.
    Match3BoardGameLogic::Instance()->UnsettleBoard();
    // Works on a copy, so the loop holds even if the list changes as wolves start to jump. A wolf
    // with 1 turn left has just reached 0 and jumps now; one with 2 waits.
    const std::vector<Ref<WolfTile>> wolves = allWolves;
    for (int index = 0; index < std::ssize(wolves); ++index) {
        WolfTile& wolf = *wolves[index];
        if (wolf.TurnsLeftToJump() > 0 || wolf.AnimState() == WolfTile::WolfAnimState::Destroying) continue;
        wolf.wolfIndex = index;
        wolf.SetAnimState(WolfTile::WolfAnimState::Jumping);
    }
}

/*
 * Counts moves down and reports the loss at zero. The stable-board variants hold that report back
 * with a flag, wait for the board to settle with input held, and then check again.
 */
#include "board/goals/LoseMoves.h"

#include "board/level_text/LevelGrammar.h"
#include "board/turn/Holds.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/WaitForStableBoard.h"
#include "engine/Engine.h"
#include "localisation/Localization.h"

REGISTER_TYPE(LoseMoves, AbstractLoseCondition);
REGISTER_TYPE(LoseMovesWaitingStableBoard, LoseMoves);
REGISTER_TYPE(LoseMovesSnowBall, LoseMovesWaitingStableBoard);

namespace {

Ref<AbstractLoseCondition> LoseMovesCreateLimit(SceneObject& object, int moves) {
    const Ref<LoseMoves> limit = object.AddComponent<LoseMoves>();
    limit->SetStartMoves(moves);
    return limit;
}

const GrammarEntry movesLimit{LimitRow{.word = "Moves", .create = LoseMovesCreateLimit}};

}  // namespace

void LoseMoves::SetRemainingMoves(int value) {
    remainingMoves = value;
    OnRemainingMovesChanged.Raise(*this);
}

void LoseMoves::NewMove() {
    AbstractLoseCondition::NewMove();
    // A paused limit still announces the move above but does not count it.
    if (IsPaused()) return;
    SetRemainingMoves(remainingMoves - 1);
    // A move spent at 0 goes to -1 and is put back to 0, and the change event is raised for both
    // values.
    if (remainingMoves < 0) SetRemainingMoves(0);
    if (Check()) RaiseOnLoseChecked();
}

std::string LoseMoves::GetString() const { return Localization::GetString("INGAME_MOVES_TITLE"); }

void LoseMovesWaitingStableBoard::NewMove() {
    // Set before the base counts the move, since its Check would otherwise report the loss at
    // once.
    waitingForStableBoard = true;
    LoseMoves::NewMove();
    if (RemainingMoves() <= 0) StartRoutine(ReportOnceStable());
}

Routine LoseMovesWaitingStableBoard::ReportOnceStable() {
    InputHold input;
    PrepareBoard();
    co_await BrimoraTools::WaitForStableBoard([this] { waitingForStableBoard = false; });
    input.Release();
    // The count is read afresh: if the last move left 0 and the cascade brought 2, Check is false
    // and the level goes on.
    if (Check()) RaiseOnLoseChecked();
}

void LoseMovesSnowBall::PrepareBoard() { Match3BoardGameLogic::Instance()->UnsettleBoard(); }

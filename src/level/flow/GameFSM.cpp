/*
 * Holds the level's states as members and moves between them through one FSM component. Waking
 * sets the instance and creates that component, and both must exist before the static Enter is
 * called, since it uses them unchecked. Starting then enters the first state.
 */
#include "level/flow/GameFSM.h"

#include "save/SaveKeys.h"
#include "services/GameSituation.h"

REGISTER_TYPE(GameFSM, Component);

void GameFSM::Describe(TypeBuilder<GameFSM>& type) {
    type.Field("showObjective", &GameFSM::showObjective);
    type.Field("preRunningState", &GameFSM::preRunningState);
    type.Field("runningState", &GameFSM::runningState);
    type.Field("winState", &GameFSM::winState);
    type.Field("unlockComboState", &GameFSM::unlockComboState);
    type.Field("loseOfferState", &GameFSM::loseOfferState);
    type.Field("loseState", &GameFSM::loseState);
    type.Field("retryState", &GameFSM::retryState);
    type.Field("quitState", &GameFSM::quitState);
}

// Whichever result is recorded, the opposite streak ends at 0.
void GameFSM::RecordResult(bool hasWon) {
    (hasWon ? SaveKeys::WinStreak : SaveKeys::LoseStreak).Increment();
    (hasWon ? SaveKeys::LoseStreak : SaveKeys::WinStreak).SetValue(0);
    SaveKeys::HasFailedLastLevelPlayed.SetValue(!hasWon);
}

void GameFSM::OnWake() {
    instance = this;
    fsm = Object().AddComponent<FSM>();
    GameSituation::OnAsked.Subscribe(this, &GameFSM::DescribeScreen);
}

void GameFSM::DescribeScreen(GameSituation& situation) const {
    using enum AnalyticModuleBase::Location;
    // States are told apart by address, which works because Enter hands the FSM these very
    // members. In a state not listed here, levelScreen keeps the value it came with.
    const FSM::StateBase* state = fsm->GetCurrentState().Get();
    if (state == &showObjective) situation.levelScreen = PreLevel;
    if (state == &loseOfferState) situation.levelScreen = LoseOffer;
    if (state == &winState) situation.levelScreen = WinScreen;
}

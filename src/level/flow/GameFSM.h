#pragma once

#include "level/flow/GameStateEnter.h"
#include "level/flow/GameStateLose.h"
#include "level/flow/GameStateLoseOffer.h"
#include "level/flow/GameStatePreRunning.h"
#include "level/flow/GameStateQuit.h"
#include "level/flow/GameStateRetry.h"
#include "level/flow/GameStateRunning.h"
#include "level/flow/GameStateShowObjective.h"
#include "level/flow/GameStateUnlockCombo.h"
#include "level/flow/GameStateWin.h"
#include "level/flow/LevelHost.h"

struct GameSituation;

/// Leads the player through a level, from its objective panel back to the castle.
class GameFSM : public Component {
public:
    static void Describe(TypeBuilder<GameFSM>& type);
    static Ref<GameFSM> Instance() { return instance; }
    /// Counts the level's end into the player's streaks of wins and losses.
    static void RecordResult(bool hasWon);

    /// Moves the level on to one of the states below.
    template <class State>
    static void Enter(State GameFSM::*state) {
        GameFSM& flow = *instance;
        flow.fsm->ChangeState(Ref<FSM::State>(&(flow.*state)));
    }

    /// Never raised: the level does not open its pause panel when the application pauses.
    Event<bool> OnAppPaused;

    Ref<FSM> fsm;
    GameStateEnter enterState;
    GameStateShowObjective showObjective;
    GameStatePreRunning preRunningState;
    GameStateRunning runningState;
    GameStateWin winState;
    GameStateUnlockCombo unlockComboState;
    GameStateLoseOffer loseOfferState;
    GameStateLose loseState;
    GameStateRetry retryState;
    GameStateQuit quitState;

private:
    void OnWake() override;
    void OnStart() override { Enter(&GameFSM::enterState); }
    void DescribeScreen(GameSituation& situation) const;

    static inline Ref<GameFSM> instance;

    LevelHost host;
};

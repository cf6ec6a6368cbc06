#pragma once

#include "core/fsm/FSM.h"

class LivesDestroyer;

/// Loads the level again, if the player has a life to spare.
class GameStateRetry : public FSM::State {
public:
    static void Describe(TypeBuilder<GameStateRetry>& type);

    void Enter() override;

private:
    Ref<LivesDestroyer> livesDestroyer;
};

#pragma once

#include "core/fsm/FSM.h"

/// Starts the music and draws the level's colours; a level that the board has refused ends here.
class GameStateEnter : public FSM::State {
public:
    void Enter() override;
};

#pragma once

#include "core/fsm/FSM.h"

class LivesDestroyer;

/// Abandons the level for the castle.
class GameStateQuit : public FSM::State {
public:
    static void Describe(TypeBuilder<GameStateQuit>& type);

    void Enter() override;

private:
    void LoseLife() const;

    Ref<LivesDestroyer> livesDestroyer;
};

#pragma once

#include "core/fsm/FSM.h"
#include "level/flow/BoardFade.h"

class BoardHolesMaskBehavior;

/// Fades the board in under a slide of the goals, and then starts it.
class GameStatePreRunning : public FSM::State {
public:
    static void Describe(TypeBuilder<GameStatePreRunning>& type);

    void Enter() override;
    void Exit() override { intro.Stop(); }

private:
    Routine PlayIntro();

    Ref<BoardHolesMaskBehavior> boardHolesMaskGenerator;
    BoardFade boardFade;
    Ref<SceneObject> objectiveSlidePrefab;
    float slideWaitTime = 3;

    RoutineHandle intro;
};

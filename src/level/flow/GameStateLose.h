#pragma once

#include "core/fsm/FSM.h"

/// Records the loss and shows its panel.
class GameStateLose : public FSM::State {
public:
    static void Describe(TypeBuilder<GameStateLose>& type);

    void Enter() override;

private:
    Ref<SceneObject> gameStatePanel;
};

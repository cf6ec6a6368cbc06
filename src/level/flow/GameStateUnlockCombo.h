#pragma once

#include "core/fsm/FSM.h"

class UnlockComboPanel;

/// Presents the booster that the new level unlocks, if there is one, on the way to the castle.
class GameStateUnlockCombo : public FSM::State {
public:
    static void Describe(TypeBuilder<GameStateUnlockCombo>& type);

    void Enter() override;

private:
    void HideCandrel();

    Ref<UnlockComboPanel> unlockComboPanel;
    /// May be unset.
    Ref<SceneObject> fanfareCandrel;
};

#pragma once

#include "level/hud/ObjectivesRewardGroup.h"
#include "services/platform/AndroidBackButtonManager.h"

/// Asks whether to leave a level when that would cost a life.
class GameQuitPopup : public Component, public IBackStackItem {
public:
    static void Describe(TypeBuilder<GameQuitPopup>& type);

    static inline Event<> OnPauseMenuOpen;

    void OnOk();
    void OnCancel();
    void OnBackPressed() override;

private:
    void OnEnable() override;

    Ref<ObjectivesRewardGroup> objectivesRewardGroup;
    Ref<SceneObject> regularDescription;
    Ref<SceneObject> infiniteLivesDescription;
};

#pragma once

#include "config/TutorialId.h"
#include "level/hud/GoalSlot.h"
#include "level/panels/BoosterColorPreviews.h"
#include "level/panels/BoosterSlot.h"
#include "services/platform/AndroidBackButtonManager.h"

class WinConditionList;

/// Names the level and its goals before it starts, and lets the player choose boosters to take along.
class ObjectivePanel : public Component, public IBackStackItem {
public:
    static void Describe(TypeBuilder<ObjectivePanel>& type);
    /// Gives the line destroyers and the bomb the goals' colours, or else the other colours in play.
    static void SetPowerupColors(const WinConditionList& goals, bool powerupsMatchGoal);

    void StartGame();
    void CancelGame();
    void OnBackPressed() override;
    void UpdateButton() const;
    /// Starts the tutorial when the level's scene next comes into focus; for the scene's bindings.
    void TriggerTutorial(TutorialId id);

    Event<> onPlayButton;

private:
    void OnWake() override;
    void StartTutorial();

    Ref<Label> titleText;
    Ref<Label> _eventTitleText;
    Ref<SceneObject> _defaultUI;
    Ref<SceneObject> _eventUI;
    std::vector<Ref<GoalSlot>> goalSlots;
    std::vector<Ref<BoosterSlot>> boosterSlots;
    BoosterColorPreviews previews;
    TutorialId waitingTutorialID = TutorialId::Dust;
};

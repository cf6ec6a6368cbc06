#pragma once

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

    Event<> onPlayButton;

private:
    void OnWake() override;

    Ref<Label> titleText;
    std::vector<Ref<GoalSlot>> goalSlots;
    std::vector<Ref<BoosterSlot>> boosterSlots;
    BoosterColorPreviews previews;
};

#pragma once

#include "economy/calendar/CalendarRewardsManager.h"
#include "ui/popups/MessagePopup.h"

/// The current login calendar, one item a reward; closing it claims what the steps have reached.
class CalendarRewardsPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<CalendarRewardsPopup>& type);

    void UpdateRewardCompletion();
    void ActionCompleted(CalendarRewardsManager& sender, const CalendarRewardsManager::EventArgs& eventArgs);
    void Close() override;
    /// A developer's button: one more step.
    void CheatButton();

private:
    void OnWake() override;
    void OnDestroy() override;

    Ref<SceneObject> _rewardsContainer;
    Ref<LocalizationGlyphane> OkButtonText;
    Ref<SceneObject> _comingSoonText;
};

/// Queued.
void ShowCalendarRewardsPopup();

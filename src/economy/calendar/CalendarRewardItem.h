#pragma once

#include "economy/calendar/CalendarRewardsManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "localisation/labels/LocalizationGlyphane.h"

/// One reward of the login calendar: what it gives, and a tick or the days left until it can be claimed.
class CalendarRewardItem : public Component {
public:
    static void Describe(TypeBuilder<CalendarRewardItem>& type);

    const CalendarRewardModel& Reward() const { return reward; }
    void SetReward(const CalendarRewardModel& value);
    void UpdateValues();
    void ActionCompleted(CalendarRewardsManager& sender, const CalendarRewardsManager::EventArgs& eventArgs);

private:
    void OnWake() override;
    void OnDestroy() override;

    Ref<Label> RewardText;
    Ref<SceneObject> ExclusiveItemContainer;
    Ref<SceneObject> RegularItemContainer;
    Ref<SceneObject> Checkmark;
    Ref<SceneObject> TimeRemaining;
    Ref<LocalizationGlyphane> TimeRemainingText;
    Ref<Image> RewardIcon;
    Ref<Image> ExclusiveRewardIcon;
    CalendarRewardModel reward;
};

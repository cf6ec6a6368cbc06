/*
 * Shows a side button while the day's reward is unclaimed; a press reopens the popup, and the pick
 * made there counts as the day's.
 */
#include "economy/daily/DailyRewardButton.h"

#include "economy/daily/DailyRewardsManager.h"
#include "engine/Engine.h"

REGISTER_TYPE(DailyRewardButton, FlowButton);

void DailyRewardButton::Describe(TypeBuilder<DailyRewardButton>& type) {
    type.Method("OnClick", &DailyRewardButton::OnClick);
}

bool DailyRewardButton::IsActivated() const { return DailyRewardsManager::DailyRewardToClaim(); }

void DailyRewardButton::OnClick() { DailyRewardsManager::ShowDailyReward(true); }

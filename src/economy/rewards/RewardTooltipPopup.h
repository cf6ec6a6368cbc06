#pragma once

#include "economy/rewards/RewardUIGroup.h"
#include "ui/popups/TooltipPopup.h"

/// Shows what a chest will hold.
class RewardTooltipPopup : public TooltipPopup {
public:
    static void Describe(TypeBuilder<RewardTooltipPopup>& type);

    void SetRewards(const std::vector<int>& amounts) { rewardUIGroup->SetRewards(amounts); }

private:
    Ref<RewardUIGroup> rewardUIGroup;
};

/// The amounts are those of a chest's popup.
void ShowRewardsTooltipPopup(const std::vector<int>& rewards, Vec2 position);

#pragma once

#include "economy/rewards/RewardUIGroup.h"
#include "level/panels/BoosterColorPreviews.h"

/// Shows the boosters that come with an offer, in the colours that they will have on the board.
class PowerupRewardUIGroup : public RewardUIGroup {
public:
    static void Describe(TypeBuilder<PowerupRewardUIGroup>& type);

    void SetRewards(const std::vector<int>& rewardCounts) override;

private:
    BoosterColorPreviews previews;
};

/*
 * Extends RewardUIGroup so that the booster colour previews are refreshed whenever new counts are
 * set, after the base class has applied them.
 */
#include "level/panels/PowerupRewardUIGroup.h"

#include "engine/Engine.h"

REGISTER_TYPE(PowerupRewardUIGroup, RewardUIGroup);

void PowerupRewardUIGroup::Describe(TypeBuilder<PowerupRewardUIGroup>& type) {
    type.Field("previews", &PowerupRewardUIGroup::previews);
}

void PowerupRewardUIGroup::SetRewards(const std::vector<int>& rewardCounts) {
    RewardUIGroup::SetRewards(rewardCounts);
    previews.Refresh();
}

#pragma once

#include "economy/rewards/RewardUIGroup.h"
#include "economy/tables/StarTables.h"

/// The six slots of what a star pays: coins, crystals, and the star table's four boosters.
class StarRewardUIGroup : public RewardUIGroup {
public:
    using RewardUIGroup::SetRewards;
    void SetRewards(const StarUnlockRewards& star);
};

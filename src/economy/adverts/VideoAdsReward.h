#pragma once

#include "economy/rewards/Rewards.h"

/// What a rewarded video may give, and how likely it is.
struct VideoAdsReward {
    RewardType Type = RewardType::Null;
    int Amount = 0;
    float Weight = 0;
};

#pragma once

#include <map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/NamedEnum.h"

/// The reward of each game day: a row of covered plates, each hiding a reward drawn from its own weighted list.
class DailyRewardsManager {
public:
    NAMED_MEMBER_ENUM(DailyRewardType, SoftCurrency, HardCurrency, Powerup1, Powerup2, Powerup3, Powerup4, Count);

    /// One of the rewards that a plate may hide.
    struct DailyReward {
        int rewardId = 0;
        DailyRewardType rewardType = DailyRewardType::SoftCurrency;
        int amount = 0;
        float weight = 0;
    };
    /// What one plate may hide.
    struct DailyRewardGroup {
        std::vector<DailyReward> possibleRewards;
        int plateNumber = 0;
        float totalWeight = 0;
    };

    /// By plate index, from 0.
    static inline std::map<int, DailyRewardGroup> dailyRewards;

    /// Reads the table "dailyRewards"; a table whose plates do not run from 1 without a gap is refused whole.
    static void UpdateValues();
    /// The first login of a new game day.
    static void CheckShowDailyReward();
    static void ForceDailyReward();
    /// Counting a pick as the day's reward, or showing the popup again for a pick that is still due.
    static void ShowDailyReward(bool isIncrementingCounter);
    /// May be the all-zero reward, when none of the plate's rewards can be given yet.
    static DailyReward SelectRandomReward(const DailyRewardGroup& group);

    static bool DailyRewardToClaim();
    static void SetDailyRewardToClaim(bool value);
    static int DaysReceivedDailyReward();
    static int ConsecutiveDaysReceivedDailyReward();
    static void SetConsecutiveDaysReceivedDailyReward(int value);
    static int NumberRewardClaimedToday();
    static void SetNumberRewardClaimedToday(int value);

private:
    static void CountDay();
};

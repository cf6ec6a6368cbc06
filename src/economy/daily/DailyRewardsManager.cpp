/*
 * Turns the daily rewards table into weighted lists per plate, draws from them, and keeps the
 * day's progress in the save. UpdateValues fills the shared map that the popup reads as it starts,
 * so it has to run first. A new day resets the claim count, marks the reward as due and queues the
 * popup, and a pick there calls CountDay back. The due flag ties this class to the side button and
 * the popup, which both read it.
 */
#include "economy/daily/DailyRewardsManager.h"

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/daily/DailyRewardsPopup.h"
#include "economy/notifications/NotificationsManager.h"
#include "economy/tables/TableReading.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "save/SaveKeys.h"

namespace {

using DailyRewardType = DailyRewardsManager::DailyRewardType;

// The booster that a reward gives, with the General value of the level that unlocks it.
std::optional<std::string_view> UnlockSetting(DailyRewardType type) {
    switch (type) {
        case DailyRewardType::Powerup1: return "POWERUP_UNLOCK_1";
        case DailyRewardType::Powerup2: return "POWERUP_UNLOCK_2";
        case DailyRewardType::Powerup3: return "POWERUP_UNLOCK_3";
        case DailyRewardType::Powerup4: return "POWERUP_UNLOCK_4";
        default: return std::nullopt;
    }
}

// With a setting of 12, the booster is locked at level 11 and free at level 12. Rewards without a
// setting are never locked.
bool IsLocked(const DailyRewardsManager::DailyReward& reward) {
    const std::optional<std::string_view> setting = UnlockSetting(reward.rewardType);
    return setting && GameManager::Instance()->Level() < ConfigManager::General().GetInt(*setting);
}

// Returns nothing for an unreadable number, a plate below 1 or a negative weight, and then leaves
// `plate` untouched. An unknown reward type is only logged: the row stays, with the default
// SoftCurrency.
std::optional<DailyRewardsManager::DailyReward> ReadRow(const ConfigData::Row& row, int& plate) {
    const auto text = [&](std::string_view name) { return TableReading::TextOrEmpty(row.attributes, name); };
    const std::optional<int> id = Strings::ParseInt(row.id);
    const std::optional<int> plateNumber = Strings::ParseInt(text("plateNumber"));
    const std::optional<int> amount = Strings::ParseInt(text("amount"));
    const std::optional<float> weight = Strings::ParseFloat(text("weight"));
    if (!id || !plateNumber || !amount || !weight || *plateNumber < 1 || *weight < 0) {
        Log::Error("[DailyRewardsManager] The daily reward {} cannot be read, and is left out", row.id);
        return std::nullopt;
    }
    DailyRewardsManager::DailyReward reward{.rewardId = *id, .amount = *amount, .weight = *weight};
    // Count only marks the end of the types; as a reward it would index past the end of the
    // amounts that the popup builds.
    if (const std::optional<DailyRewardType> type = ParseEnum<DailyRewardType>(text("rewardType"));
        type && *type != DailyRewardType::Count) {
        reward.rewardType = *type;
    } else {
        Log::Error("Unrecognized daily reward type: {}", text("rewardType"));
    }
    plate = *plateNumber - 1;
    return reward;
}

}  // namespace

// The groups are built aside and moved in only when no plate is missing. Plates 1, 2 and 4 give
// the keys 0, 1 and 3; the last key is 3 where three groups need 2, so the map stays empty.
void DailyRewardsManager::UpdateValues() {
    dailyRewards.clear();
    std::map<int, DailyRewardGroup> groups;
    for (const ConfigData::Row& row : ConfigManager::DailyRewards()) {
        int plate = 0;
        const std::optional<DailyReward> reward = ReadRow(row, plate);
        if (!reward) continue;
        DailyRewardGroup& group = groups[plate];
        group.possibleRewards.push_back(*reward);
        group.totalWeight += reward->weight;
    }
    // The popup shows plate k at index k, so a gap would leave a plate without its rewards.
    if (!groups.empty() && groups.rbegin()->first != static_cast<int>(groups.size()) - 1) {
        Log::Error(
            "[DailyRewardsManager] The plates of the daily rewards do not run from 1 without a gap: the table "
            "is refused");
        return;
    }
    dailyRewards = std::move(groups);
}

void DailyRewardsManager::CheckShowDailyReward() {
    if (GameManager::Instance()->Level() < 0) return;
    ForceDailyReward();
}

void DailyRewardsManager::ForceDailyReward() {
    SetNumberRewardClaimedToday(0);
    SetDailyRewardToClaim(true);
    ShowDailyReward(true);
}

void DailyRewardsManager::ShowDailyReward(bool isIncrementingCounter) {
    // With true, the day is counted once a plate is picked, not when the popup opens. With false,
    // the path taken after an advert, the reward becomes due again and no further day is counted.
    if (isIncrementingCounter) {
        ShowDailyRewardsPopup(&DailyRewardsManager::CountDay);
        return;
    }
    SetDailyRewardToClaim(true);
    ShowDailyRewardsPopup({});
}

void DailyRewardsManager::CountDay() {
    SaveKeys::DaysReceivedDailyReward.Increment();
    SaveKeys::ConsecutiveDaysReceivedDailyReward.Increment();
    // The first-time flag falls only after the prompt has been requested, so a pick made while the
    // prompt cannot be shown keeps the chance for a later one.
    if (!NotificationsManager::CanShowNotificationPopup() || !SaveKeys::FirstTimeDailyReward.Value()) return;
    NotificationsManager::Instance()->ShowPromptNotificationPopup(
        "MENU_ENABLE_NOTIFICATIONS_TITLE", "MENU_ENABLE_NOTIFICATIONS_DAILYREWARD_BODY",
        "MENU_ENABLE_NOTIFICATIONS_DAILYREWARD_OK_BTN", "MENU_ENABLE_NOTIFICATIONS_DAILYREWARD_CANCEL_BTN",
        "DailyReward", {}, true);
    SaveKeys::FirstTimeDailyReward.SetValue(false);
}

// Works on a copy because rewards are locked for the current level only; the shared table must
// keep them for later levels.
DailyRewardsManager::DailyReward DailyRewardsManager::SelectRandomReward(const DailyRewardGroup& group) {
    std::vector<DailyReward> rewards = group.possibleRewards;
    float total = group.totalWeight;
    // erase returns the element after the removed one, which has been checked already, and the
    // next step moves back past it.
    for (auto reward = rewards.end(); reward != rewards.begin();) {
        --reward;
        if (!IsLocked(*reward)) continue;
        total -= reward->weight;
        reward = rewards.erase(reward);
    }
    // The weights lie end to end: 5, 3 and 2 cover 0 to 5, 5 to 8 and 8 to 10, so a draw of 6
    // takes the second. With the 3 locked, the total is 7 and the same draw takes the last. Float
    // subtraction can leave the total just below 0, hence the lower bound.
    const float draw = Random::Range(0.0f, std::max(total, 0.0f));
    float low = 0;
    for (const DailyReward& reward : rewards) {
        const float high = low + reward.weight;
        if (low <= draw && draw <= high) return reward;
        low = high;
    }
    Log::Error("Couldn't find a random reward with randomWeight: {}, falling back to empty reward values.", draw);
    return {};
}

bool DailyRewardsManager::DailyRewardToClaim() { return SaveKeys::DailyRewardToClaim.Value(); }
void DailyRewardsManager::SetDailyRewardToClaim(bool value) { SaveKeys::DailyRewardToClaim.SetValue(value); }
int DailyRewardsManager::DaysReceivedDailyReward() { return SaveKeys::DaysReceivedDailyReward.Value(); }
int DailyRewardsManager::ConsecutiveDaysReceivedDailyReward() {
    return SaveKeys::ConsecutiveDaysReceivedDailyReward.Value();
}
void DailyRewardsManager::SetConsecutiveDaysReceivedDailyReward(int value) {
    SaveKeys::ConsecutiveDaysReceivedDailyReward.SetValue(value);
}
int DailyRewardsManager::NumberRewardClaimedToday() { return SaveKeys::NumberClaimedRewardToday.Value(); }
void DailyRewardsManager::SetNumberRewardClaimedToday(int value) { SaveKeys::NumberClaimedRewardToday.SetValue(value); }

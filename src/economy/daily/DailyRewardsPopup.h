#pragma once

#include "economy/daily/DailyRewardsManager.h"
#include "economy/rewards/RewardUIGroup.h"
#include "ui/popups/MessagePopup.h"

/// The day's covered plates: the player picks one, all are uncovered, and the pick is granted as the popup closes.
class DailyRewardsPopup : public MessagePopup {
public:
    using DailyReward = DailyRewardsManager::DailyReward;

    static void Describe(TypeBuilder<DailyRewardsPopup>& type);

    /// The plate at that index of those shown, from 0.
    void DailyRewardPressed(int index);
    void OnPressAdsButton();
    void Close() override;

    /// Raised as a plate is picked.
    Event<> onPlayed;
    /// In the order shown.
    const std::vector<DailyReward>& Rewards() const { return rewards; }

private:
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void ShowRewards(int selected);
    void ShowReward(int slot, int index);

    /// One for each plate; the first shows the pick.
    std::vector<Ref<RewardUIGroup>> rewardUIGroup;
    Ref<SceneObject> options;
    Ref<SceneObject> adsButton;
    std::vector<DailyReward> rewards;
    std::optional<DailyReward> rewardToGrant;
    bool isClosed = false;
};

/// Queued. `onPlayed` runs as a plate is picked.
void ShowDailyRewardsPopup(Callback onPlayed);

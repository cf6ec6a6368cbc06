/*
 * Draws one reward per plate when the popup starts, lets the player press one plate, and pays that
 * reward on closing. The rewards are drawn and shuffled before any press, so pressing only selects
 * an entry. The press clears the due flag and holds the pick in `rewardToGrant`; Close reads both
 * to tell a visit to be paid from one left without a pick. An advert can bring the popup back for
 * another pick, through DailyRewardsManager::ShowDailyReward(false).
 */
#include "economy/daily/DailyRewardsPopup.h"

#include "config/GameConstants.h"
#include "core/extensions/ListExtensions.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/adverts/VideoAdsManager.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/base/Strings.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/flow/FlowButtonManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(DailyRewardsPopup, MessagePopup);

using Location = AnalyticModuleBase::Location;

namespace {

using DailyRewardType = DailyRewardsManager::DailyRewardType;
namespace Sounds = GameConstants::SonvardEvents;

std::string RewardText(const DailyRewardsManager::DailyReward& reward) {
    return EnumName(reward.rewardType) + std::to_string(reward.amount);
}

RewardType GrantOf(DailyRewardType type) {
    // SoftCurrency takes the default branch, and so would any type added without a case of its
    // own.
    switch (type) {
        case DailyRewardType::HardCurrency: return RewardType::HardCurrency;
        case DailyRewardType::Powerup1: return RewardType::PowerupHammer;
        case DailyRewardType::Powerup2: return RewardType::PowerupColorBomb;
        case DailyRewardType::Powerup3: return RewardType::PowerupDirectional;
        case DailyRewardType::Powerup4: return RewardType::PowerupBomb;
        default: return RewardType::SoftCurrency;
    }
}

}  // namespace

void DailyRewardsPopup::Describe(TypeBuilder<DailyRewardsPopup>& type) {
    type.Field("rewardUIGroup", &DailyRewardsPopup::rewardUIGroup)
        .Field("options", &DailyRewardsPopup::options)
        .Field("adsButton", &DailyRewardsPopup::adsButton)
        .Method("DailyRewardPressed", &DailyRewardsPopup::DailyRewardPressed)
        .Method("OnPressAdsButton", &DailyRewardsPopup::OnPressAdsButton);
}

void DailyRewardsPopup::OnStart() {
    MessagePopup::OnStart();
    rewards.clear();
    for (const auto& [plate, group] : DailyRewardsManager::dailyRewards) {
        rewards.push_back(DailyRewardsManager::SelectRandomReward(group));
    }
    // After the shuffle an index no longer tells which plate's list a reward came from.
    ArrayExtensions::Shuffle(rewards);
    // A plate with nothing under it is not offered.
    if (options) {
        const auto plates = options->Children();
        for (std::size_t index = rewards.size(); index < plates.size(); ++index) plates[index]->SetActive(false);
    }
    AnalyticManager::Instance()->LogDailyRewardDisplayed();
    Sound::Post(Sounds::DailyPlateLoop, Object());
}

void DailyRewardsPopup::DailyRewardPressed(int index) {
    // A pick still waiting to be paid blocks further presses, so it cannot be swapped for another
    // plate.
    if (rewardToGrant) return;
    if (index < 0 || index >= std::ssize(rewards)) {
        Log::Error("[DailyRewardsPopup] There is no plate {} of {}", index, rewards.size());
        return;
    }
    // The count goes up before the advert check below reads it, and the due flag falls so that
    // Close pays the pick.
    DailyRewardsManager::SetNumberRewardClaimedToday(DailyRewardsManager::NumberRewardClaimedToday() + 1);
    DailyRewardsManager::SetDailyRewardToClaim(false);
    onPlayed.Raise();

    rewardToGrant = rewards[index];
    AnalyticManager::Instance()->LogDailyRewardSelected(RewardText(*rewardToGrant), index + 1);
    ShowRewards(index);
    Sound::Post(Sounds::DailyPlateSelect);
    Sound::Stop(Sounds::DailyPlateLoop, Object());

    // With a setting of 1, the first pick makes the count 1 and the button can appear; a second
    // makes it 2 and it does not.
    const int extraFromAds = ConfigManager::General().GetInt("DAILY_REWARD_EXTRA_FROM_ADS");
    if (VideoAdsManager::Instance()->IsAdsAvailable(Location::DailyReward) &&
        extraFromAds >= DailyRewardsManager::NumberRewardClaimedToday() && adsButton) {
        adsButton->SetActive(true);
    }
}

void DailyRewardsPopup::ShowRewards(int selected) {
    if (options) options->SetActive(false);
    // Slot 0 is kept for the pick and the others follow in order: with index 1 picked out of 0 to
    // 2, the rewards 0, 1 and 2 go to slots 1, 0 and 2.
    int nextSlot = 1;
    for (int index = 0; index < std::ssize(rewards) && index < std::ssize(rewardUIGroup); ++index) {
        ShowReward(index == selected ? 0 : nextSlot++, index);
    }
    if (okButton) okButton->Object().SetActive(true);
    if (messageText) messageText->SetTextKey("MENU_DAILYREWARD_COMEBACK");
}

void DailyRewardsPopup::ShowReward(int slot, int index) {
    if (slot >= std::ssize(rewardUIGroup) || !rewardUIGroup[slot]) return;
    RewardUIGroup& group = *rewardUIGroup[slot];
    group.Object().SetActive(true);
    // SetRewards is given one amount per type, in enum order, so a reward of 2 Powerup1 becomes 0,
    // 0, 2, 0, 0, 0.
    std::vector<int> amounts(static_cast<std::size_t>(DailyRewardType::Count), 0);
    const DailyReward& reward = rewards[index];
    amounts.at(static_cast<std::size_t>(reward.rewardType)) = reward.amount;
    group.SetRewards(amounts);
}

void DailyRewardsPopup::OnPressAdsButton() {
    // Closing first pays the current pick. ShowDailyReward(false) raises the due flag again, and a
    // first Close after that would return without paying.
    Close();
    VideoAdsManager::Instance()->ShowAds(Location::DailyReward, [] { DailyRewardsManager::ShowDailyReward(false); });
}

void DailyRewardsPopup::Close() {
    // A repeated call returns here, so the layout, the analytics and the payment run once per
    // popup.
    if (std::exchange(isClosed, true)) return;
    MessagePopup::Close();
    Sound::Stop(Sounds::DailyPlateLoop, Object());
    if (FlowButtonManager::Exists()) FlowButtonManager::Instance()->InitLayout();
    // Still due means that no plate was pressed: nothing is paid, and the side button can bring
    // the plates back.
    if (DailyRewardsManager::DailyRewardToClaim()) {
        AnalyticManager::Instance()->LogDailyRewardClosed();
        return;
    }
    if (!rewardToGrant) return;
    const DailyReward reward = *std::exchange(rewardToGrant, std::nullopt);
    GameManager::Instance()->GiveReward(GrantOf(reward.rewardType), reward.amount, Location::DailyReward, "DailyReward",
                                        true, false);
    AnalyticManager::Instance()->LogDailyRewardReceived(RewardText(reward));
}

void DailyRewardsPopup::OnAppPause(bool paused) {
    if (paused && DailyRewardsManager::DailyRewardToClaim()) AnalyticManager::Instance()->LogDailyRewardClosed();
}

void ShowDailyRewardsPopup(Callback onPlayed) {
    QuillaryPopupManager::Instance()->Enqueue<DailyRewardsPopup>(
        QuillaryPopupManager::PopupAction::Type::DailyRewards,
        {"DailyRewardsPopup", AnalyticModuleBase::Location::DailyReward, false}, [onPlayed](DailyRewardsPopup& popup) {
            if (onPlayed) popup.onPlayed.Subscribe(&popup, [onPlayed] { onPlayed(); });
        });
}

/*
 * Turns a reward into a popup showing an amount and one matching picture. ShowWatchAdsRewardsPopup
 * creates the popup and then hands it the reward, so OnEnable must not count on the reward being
 * there. SetReward may be called again, since it sets every picture on or off.
 */
#include "economy/adverts/WatchAdsRewardsPopup.h"

#include "engine/Engine.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(WatchAdsRewardsPopup, MessagePopup);

// Binds the names used in the popup's data to the fields, so a renamed string no longer matches
// data written under the old name.
void WatchAdsRewardsPopup::Describe(TypeBuilder<WatchAdsRewardsPopup>& type) {
    type.Field("rewardNumber", &WatchAdsRewardsPopup::rewardNumber)
        .Field("hardCurrencyImage", &WatchAdsRewardsPopup::hardCurrencyImage)
        .Field("softCurrencyImage", &WatchAdsRewardsPopup::softCurrencyImage)
        .Field("livesImage", &WatchAdsRewardsPopup::livesImage)
        .Field("powerupHammerImage", &WatchAdsRewardsPopup::powerupHammerImage)
        .Field("powerupColorBombImage", &WatchAdsRewardsPopup::powerupColorBombImage)
        .Field("powerupDirectionalImage", &WatchAdsRewardsPopup::powerupDirectionalImage)
        .Field("powerupBombImage", &WatchAdsRewardsPopup::powerupBombImage);
}

void WatchAdsRewardsPopup::OnEnable() {
    onOk.Subscribe(this, [this] { Close(); });
}

void WatchAdsRewardsPopup::SetReward(const VideoAdsReward& reward) {
    videoAdsReward = reward;
    if (rewardNumber) rewardNumber->SetText(fmt::format("x{}", reward.Amount));
    // Pairs a reward type with its picture. A type missing from this table, such as Null, leaves
    // all the pictures off and shows just the amount.
    const std::pair<RewardType, Ref<Image>> pictures[] = {
        {RewardType::SoftCurrency, softCurrencyImage},
        {RewardType::HardCurrency, hardCurrencyImage},
        {RewardType::Lives, livesImage},
        {RewardType::PowerupHammer, powerupHammerImage},
        {RewardType::PowerupColorBomb, powerupColorBombImage},
        {RewardType::PowerupDirectional, powerupDirectionalImage},
        {RewardType::PowerupBomb, powerupBombImage},
    };
    for (const auto& [type, picture] : pictures) {
        // Switches the others off as well as the match on, so no picture from an earlier reward
        // stays visible.
        if (picture) picture->Object().SetActive(type == reward.Type);
    }
}

void ShowWatchAdsRewardsPopup(const VideoAdsReward& reward) {
    const Ref<WatchAdsRewardsPopup> popup = QuillaryPopupManager::Instance()->Create<WatchAdsRewardsPopup>(
        {"WatchAdsRewardsPopup", AnalyticModuleBase::Location::WatchAdsRewards});
    if (popup) popup->SetReward(reward);
}

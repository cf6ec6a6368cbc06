#include "economy/adverts/WatchAdsPopup.h"

#include "engine/Engine.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(WatchAdsPopup, MessagePopup);
REGISTER_TYPE(WatchAdsRewardsPopup, MessagePopup);

using Location = AnalyticModuleBase::Location;

void WatchAdsPopup::Describe(TypeBuilder<WatchAdsPopup>& /*type*/) {}

void WatchAdsPopup::OnEnable() {
    AnalyticManager::Instance()->LogVideoAdOfferPopupShown(Location::DecoVideoAd);
    onOk.Subscribe(this, [this] { Close(); });
}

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
        if (picture) picture->Object().SetActive(type == reward.Type);
    }
}

void ShowWatchAdsPopup() {
    const Ref<WatchAdsPopup> popup =
        QuillaryPopupManager::Instance()->Create<WatchAdsPopup>({"WatchAdsPopup", Location::WatchAds});
    if (popup && popup->cancelButton) popup->cancelButton->Object().SetActive(true);
}

void ShowWatchAdsRewardsPopup(const VideoAdsReward& reward) {
    const Ref<WatchAdsRewardsPopup> popup = QuillaryPopupManager::Instance()->Create<WatchAdsRewardsPopup>(
        {"WatchAdsRewardsPopup", Location::WatchAdsRewards});
    if (popup) popup->SetReward(reward);
}

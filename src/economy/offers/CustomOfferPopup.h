#pragma once

#include "economy/rewards/RewardUIGroup.h"
#include "economy/rewards/Rewards.h"
#include "engine/widgets/Label.h"
#include "ui/popups/MessagePopup.h"

class CustomOffer;

/// Presents the current custom offer and sells it, with the time it has left.
class CustomOfferPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<CustomOfferPopup>& type);

    /// Coins, none, the four boosters, lives and hours of unlimited lives; crystals show on their own.
    void SetRewards(const Rewards& rewards);
    void BuyCustomOffer();
    void HandleCancel();

private:
    void OnStart() override;
    void OnFrame() override;
    void LogShopMenu(bool isPurchased) const;

    Ref<RewardUIGroup> rewardUIGroup;
    Ref<Label> currencyText;
    Ref<Label> oldCurrencyText;
    Ref<Label> bonusCurrencyText;
    Ref<SceneObject> bonusCurrencyContainer;
    Ref<Label> oldPriceText;
    Ref<Label> okButtonPriceText;
    Ref<Label> reducedPriceText;
    Ref<SceneObject> reducedPriceContainer;
    std::string offerId;
    std::int64_t viewingStartTime = 0;
    float counter = 1;
};

/// The popup as it opens when asked; in this build the popup manager's request for it shows nothing.
void OpenCustomOfferPopup(Callback onDismiss = {});

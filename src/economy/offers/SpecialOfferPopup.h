#pragma once

#include "economy/offers/SpecialOffer.h"
#include "economy/rewards/RewardUIGroup.h"
#include "engine/widgets/Label.h"
#include "ui/popups/MessagePopup.h"

/// Presents a special offer and sells it, with the time it has left unless it is now or never.
class SpecialOfferPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<SpecialOfferPopup>& type);

    void SetSpecialOffer(const SpecialOffer& offer);
    void SetVisualType(SpecialOfferVisualType visualType);
    /// Coins, crystals, the four boosters, lives and hours of unlimited lives.
    void SetRewards(const Rewards& rewards);
    void TryBuyPack();
    void BuySpecialOffer();
    void HandleCancel();

private:
    void OnStart() override;
    void OnFrame() override;
    void LogShopMenu(bool isPurchased) const;

    Ref<RewardUIGroup> rewardUIGroup;
    Ref<Label> timerText;
    Ref<SceneObject> timerGroup;
    Ref<SceneObject> nowOrNeverGroup;
    Ref<SceneObject> oldPriceGroup;
    Ref<Label> oldPriceText;
    Ref<Label> okButtonText;
    std::vector<Ref<SceneObject>> defaultVisuals;
    std::vector<Ref<SceneObject>> starterPackVisuals;
    std::optional<SpecialOffer> specialOffer;
    std::int64_t viewingStartTime = 0;
};

/// Queued; `onDismiss` runs as it closes.
void ShowSpecialOfferPopup(const SpecialOffer& specialOffer, Callback onDismiss);

#pragma once

#include <map>

#include "core/singletons/SingletonBehaviour.h"
#include "economy/offers/CustomOffer.h"
#include "save/SaveKeys.h"

/// Runs the chain of custom offers: one current offer at a time, waiting out its cooldown, then active for a while,
/// followed by the offer for a purchase or the one for an expiry. It pauses while special offers run.
class CustomOfferManager : public SingletonBehaviour<CustomOfferManager> {
public:
    static void Describe(TypeBuilder<CustomOfferManager>& type);

    /// Rebuilds the offers from the table "customOffers" and restores the current one.
    void Initialize();
    bool AreCustomOfferEnabled() const;
    bool IsPaused() const { return pauseTime.Value() != 0; }
    std::optional<CustomOffer> CreateCustomOffer(const std::string& id, const ConfigData::Attributes& attributes);
    void GetNewCustomOffer(const std::string& offerId, std::int64_t cooldownTime);
    void GetNextCustomOffer(bool wasCurrentOfferBought, std::int64_t alreadyExpiredCooldownTime);
    void BuyCustomOffer(const CustomOffer& customOffer);
    void PauseOffers();
    void UnPauseOffers();
    void CheckAutoPromptCustomOffer();

    /// Null when there is none.
    CustomOffer* CurrentCustomOffer();
    const std::map<std::string, CustomOffer>& CustomOffers() const { return customOffers; }

private:
    void OnStart() override;
    void OnFrame() override;
    Routine AutoPrompt();
    void RelayOutButtons() const;

    std::map<std::string, CustomOffer> customOffers;
    std::optional<std::string> currentCustomOfferId;
    /// When the offers were paused; 0 while they run.
    const SavedKey<std::int64_t>& pauseTime = SaveKeys::CustomOfferPauseTime;
    const SavedKey<bool>& autoPromptOffer = SaveKeys::CustomOfferAutoPrompt;
};

#pragma once

#include "core/singletons/SingletonBehaviour.h"
#include "data/ConfigData.h"
#include "economy/offers/SpecialOffer.h"

class SpecialOfferButton;

/// On each room entry, drops the special offers whose time has passed, makes those whose conditions hold, shows a
/// button for the first by priority and prompts it once. Nothing makes an offer in this build, so none is active.
class SpecialOfferManager : public SingletonBehaviour<SpecialOfferManager> {
public:
    static void Describe(TypeBuilder<SpecialOfferManager>& type);

    /// After each room entry, purchase and expiry: whether some offer is active.
    static inline Event<> OnOffersActive;
    static inline Event<> OnOffersInactive;

    /// Empties the offers.
    void Initialize() { specialOffers.clear(); }
    /// From a row of the table "specialOffers"; nothing calls it in this build.
    std::optional<SpecialOffer> CreateSpecialOffer(const std::string& id, const ConfigData::Attributes& attributes);
    /// Makes an offer known; with `CreateSpecialOffer`, what reading the table would do.
    void AddSpecialOffer(SpecialOffer offer) { specialOffers.push_back(std::move(offer)); }
    /// Restores the saved active offers; nothing calls it in this build.
    void ImportSerializedActiveOffers();
    void OnEnterRoom();
    void AddActiveSpecialOffer(const SpecialOffer& offer);
    void RemoveActiveSpecialOffer(const std::string& offerId, bool forceInitLayout);
    void SerializeActiveOffers() const;
    bool UpdateActiveCustomOfferState();
    void CheckAutoPromptSpecialOffer(const SpecialOffer& offer);
    Ref<SpecialOfferButton> CreateButton(const SpecialOffer& offer, const std::string& id);
    void BuySpecialOffer(const SpecialOffer& offer);

    /// The highest priority first.
    const std::vector<SpecialOffer>& ActiveSpecialOffers() const { return activeSpecialOffers; }
    const SpecialOffer* FindActive(const std::string& offerId) const;
    const std::vector<SpecialOffer>& SpecialOffers() const { return specialOffers; }

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<SpecialOffer> specialOffers;
    std::vector<SpecialOffer> activeSpecialOffers;
    Ref<SpecialOfferButton> currentOfferButton;
};

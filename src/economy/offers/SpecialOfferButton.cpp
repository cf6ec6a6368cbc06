/*
 * Shows one special offer as a side button and opens its popup on a click. SetSpecialOffer stores
 * the offer's id and picks the visual; IsActivated and OnClick then look the id up in
 * SpecialOfferManager each time, so an offer that has left the active list neither keeps the
 * button activated nor opens a popup.
 */
#include "economy/offers/SpecialOfferButton.h"

#include "economy/offers/SpecialOfferManager.h"
#include "economy/offers/SpecialOfferPopup.h"
#include "economy/store/StoreManager.h"
#include "engine/Engine.h"

REGISTER_TYPE(SpecialOfferButton, FlowButton);

void SpecialOfferButton::Describe(TypeBuilder<SpecialOfferButton>& type) {
    type.Field("priceText", &SpecialOfferButton::priceText)
        .Field("defaultVisual", &SpecialOfferButton::defaultVisual)
        .Field("starterPackVisual", &SpecialOfferButton::starterPackVisual)
        .Method("OnClick", &SpecialOfferButton::OnClick);
}

void SpecialOfferButton::SetSpecialOffer(const SpecialOffer& offer) {
    offerId = offer.Id;
    if (priceText) priceText->SetText(StoreManager::Instance()->CurrencySymbol());
    SetVisualType(offer.VisualType);
}

// Both visuals are hidden first, so a button that is set again does not keep the earlier one
// showing.
void SpecialOfferButton::SetVisualType(SpecialOfferVisualType visualType) {
    if (defaultVisual) defaultVisual->SetActive(false);
    if (starterPackVisual) starterPackVisual->SetActive(false);
    switch (visualType) {
        case SpecialOfferVisualType::STARTER_PACK:
            if (starterPackVisual) starterPackVisual->SetActive(true);
            break;
        case SpecialOfferVisualType::DEFAULT:
            if (defaultVisual) defaultVisual->SetActive(true);
            break;
        default:
            Log::Warning("[SpecialOfferButton] Unknown visual type : {}", EnumName(visualType));
            if (defaultVisual) defaultVisual->SetActive(true);
    }
}

bool SpecialOfferButton::IsActivated() const {
    const SpecialOffer* offer = SpecialOfferManager::Instance()->FindActive(offerId);
    // A now-or-never offer gives no activated button, even while it is in the active list.
    return offer && offer->IsStillActivated() && !offer->NowOrNever;
}

void SpecialOfferButton::OnClick() {
    if (const SpecialOffer* offer = SpecialOfferManager::Instance()->FindActive(offerId)) {
        // The empty callback means that closing a popup opened by a click neither marks the offer
        // as prompted nor removes it.
        ShowSpecialOfferPopup(*offer, {});
    }
}

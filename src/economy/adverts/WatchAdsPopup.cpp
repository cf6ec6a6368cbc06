/*
 * Creates the popup through the popup manager, switches its cancel button on, and logs the offer
 * when the popup is enabled.
 */
#include "economy/adverts/WatchAdsPopup.h"

#include "engine/Engine.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(WatchAdsPopup, MessagePopup);

using Location = AnalyticModuleBase::Location;

void WatchAdsPopup::Describe(TypeBuilder<WatchAdsPopup>& /*type*/) {}

void WatchAdsPopup::OnEnable() {
    AnalyticManager::Instance()->LogVideoAdOfferPopupShown(Location::DecoVideoAd);
    // Subscribed on enabling, so OK works however the popup was created.
    onOk.Subscribe(this, [this] { Close(); });
}

void ShowWatchAdsPopup() {
    const Ref<WatchAdsPopup> popup =
        QuillaryPopupManager::Instance()->Create<WatchAdsPopup>({"WatchAdsPopup", Location::WatchAds});
    if (popup && popup->cancelButton) popup->cancelButton->Object().SetActive(true);
}

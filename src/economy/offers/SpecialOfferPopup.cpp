/*
 * Presents one special offer and passes its purchase on to SpecialOfferManager.
 * ShowSpecialOfferPopup queues the popup, and its setup calls SetSpecialOffer, which stores a copy
 * of the offer, fills the widgets and ties the OK button to TryBuyPack. Each frame renews the
 * countdown, and both buying and cancelling log how long the popup was viewed.
 */
#include "economy/offers/SpecialOfferPopup.h"

#include "core/extensions/GameObjectExtensions.h"
#include "economy/Saturated.h"
#include "economy/lives/LivesSystem.h"
#include "economy/offers/SpecialOfferManager.h"
#include "economy/store/ShopConfirmPurchasePopup.h"
#include "economy/time/TimeManager.h"
#include "engine/Engine.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(SpecialOfferPopup, MessagePopup);

void SpecialOfferPopup::Describe(TypeBuilder<SpecialOfferPopup>& type) {
    type.Field("rewardUIGroup", &SpecialOfferPopup::rewardUIGroup)
        .Field("timerText", &SpecialOfferPopup::timerText)
        .Field("timerGroup", &SpecialOfferPopup::timerGroup)
        .Field("nowOrNeverGroup", &SpecialOfferPopup::nowOrNeverGroup)
        .Field("oldPriceGroup", &SpecialOfferPopup::oldPriceGroup)
        .Field("oldPriceText", &SpecialOfferPopup::oldPriceText)
        .Field("okButtonText", &SpecialOfferPopup::okButtonText)
        .Field("defaultVisuals", &SpecialOfferPopup::defaultVisuals)
        .Field("starterPackVisuals", &SpecialOfferPopup::starterPackVisuals)
        .Method("TryBuyPack", &SpecialOfferPopup::TryBuyPack);
}

void SpecialOfferPopup::OnStart() {
    MessagePopup::OnStart();
    onCancel.Subscribe(this, &SpecialOfferPopup::HandleCancel);
    // LogShopMenu measures the viewing time from here.
    viewingStartTime = TimeManager::Now();
}

void SpecialOfferPopup::SetSpecialOffer(const SpecialOffer& offer) {
    // A copy, so the popup can still show and sell the offer after it has left the manager's
    // active list.
    specialOffer = offer;
    const StoreProduct& product = offer.Product;
    okButtonText->SetText(product.LocalizedPrice);
    // The old price needs a named original bundle and a text that differs from the current price:
    // 4.99 against 9.99 shows it, 4.99 against 4.99 hides it.
    const bool showsOldPrice = product.OriginalBundle != "none" && product.OriginalBundle != "None" &&
                               product.LocalizedPrice != product.LocalizedOriginalPrice;
    oldPriceGroup->SetActive(showsOldPrice);
    if (showsOldPrice) oldPriceText->SetText(product.LocalizedOriginalPrice);
    nowOrNeverGroup->SetActive(offer.NowOrNever);
    timerGroup->SetActive(!offer.NowOrNever);
    SetVisualType(offer.VisualType);
    SetRewards(product.ToRewards());
    onOk.Subscribe(this, &SpecialOfferPopup::TryBuyPack);
}

// A type other than STARTER_PACK gets the default visuals.
void SpecialOfferPopup::SetVisualType(SpecialOfferVisualType visualType) {
    using Quarvel::Core::Extensions::GameObjectExtensions::SetAllActive;
    SetAllActive(defaultVisuals, false);
    SetAllActive(starterPackVisuals, false);
    SetAllActive(visualType == SpecialOfferVisualType::STARTER_PACK ? starterPackVisuals : defaultVisuals, true);
}

void SpecialOfferPopup::SetRewards(const Rewards& rewards) {
    // The amounts go by position, zeros included, so the order here must not change on its own.
    rewardUIGroup->SetRewards({rewards.softCurrency, rewards.hardCurrency, rewards.powerup1, rewards.powerup2,
                               rewards.powerup3, rewards.powerup4, rewards.lives, rewards.infiniteLives});
}

void SpecialOfferPopup::TryBuyPack() {
    if (!specialOffer) return;
    // Asks first when the product gives unlimited lives to a player who already has them running;
    // otherwise the purchase starts at once.
    if (specialOffer->Product.GetInfiniteLivesDuration() > 0 && LivesSystem::HandlerInstance()->IsUnlimitedLives()) {
        ShowConfirmPurchasePopup(specialOffer->Product, [this] { BuySpecialOffer(); });
        return;
    }
    BuySpecialOffer();
}

void SpecialOfferPopup::BuySpecialOffer() {
    LogShopMenu(true);
    if (specialOffer) SpecialOfferManager::Instance()->BuySpecialOffer(*specialOffer);
}

void SpecialOfferPopup::HandleCancel() { LogShopMenu(false); }

void SpecialOfferPopup::LogShopMenu(bool isPurchased) const {
    AnalyticManager::Instance()->LogShopMenu(specialOffer ? specialOffer->Id : "", "special_offer_popup", isPurchased,
                                             Saturated(TimeManager::Now() - viewingStartTime));
}

void SpecialOfferPopup::OnFrame() {
    if (!specialOffer || specialOffer->NowOrNever || !timerText) return;
    const std::int64_t left = specialOffer->EndTime() - TimeManager::Now();
    // Held at zero, so a popup left open past the end does not show a negative time.
    timerText->SetText(TimeManager::GetFormattedTime(Saturated(std::max<std::int64_t>(left, 0))));
}

// The setup runs when the queue makes the popup, perhaps long after this call, so it holds copies
// of the offer and the callback. An empty callback is allowed, as when the side button opens the
// popup.
void ShowSpecialOfferPopup(const SpecialOffer& specialOffer, Callback onDismiss) {
    QuillaryPopupManager::Instance()->Enqueue<SpecialOfferPopup>(
        QuillaryPopupManager::PopupAction::Type::SpecialOffer,
        {"SpecialOfferPopup", AnalyticModuleBase::Location::SpecialOffer}, [=](SpecialOfferPopup& popup) {
            if (popup.cancelButton) popup.cancelButton->Object().SetActive(true);
            popup.SetSpecialOffer(specialOffer);
            if (onDismiss) popup.onClose.Subscribe(&popup, [onDismiss] { onDismiss(); });
        });
}

/*
 * Fills the popup from the current offer when it starts, sells that offer, and closes once its
 * time is up. The optional parts for old price, old amount and discount are hidden first and shown
 * again only where the product differs from its original bundle. The offer's id and the opening
 * time are kept from the start for analytics, while buying and the countdown look the current
 * offer up anew.
 */
#include "economy/offers/CustomOfferPopup.h"

#include "economy/Saturated.h"
#include "economy/offers/CustomOfferManager.h"
#include "economy/store/StoreManager.h"
#include "economy/time/TimeManager.h"
#include "engine/Engine.h"
#include "localisation/QuillaryLocalizationManager.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(CustomOfferPopup, MessagePopup);

void CustomOfferPopup::Describe(TypeBuilder<CustomOfferPopup>& type) {
    type.Field("rewardUIGroup", &CustomOfferPopup::rewardUIGroup)
        .Field("currencyText", &CustomOfferPopup::currencyText)
        .Field("oldCurrencyText", &CustomOfferPopup::oldCurrencyText)
        .Field("bonusCurrencyText", &CustomOfferPopup::bonusCurrencyText)
        .Field("bonusCurrencyContainer", &CustomOfferPopup::bonusCurrencyContainer)
        .Field("oldPriceText", &CustomOfferPopup::oldPriceText)
        .Field("okButtonPriceText", &CustomOfferPopup::okButtonPriceText)
        .Field("reducedPriceText", &CustomOfferPopup::reducedPriceText)
        .Field("reducedPriceContainer", &CustomOfferPopup::reducedPriceContainer)
        .Method("BuyCustomOffer", &CustomOfferPopup::BuyCustomOffer)
        .Method("HandleCancel", &CustomOfferPopup::HandleCancel);
}

void CustomOfferPopup::OnStart() {
    MessagePopup::OnStart();
    // LogShopMenu measures the viewing time from here, so it must be set before either button can
    // be handled.
    viewingStartTime = TimeManager::Now();
    onOk.Subscribe(this, &CustomOfferPopup::BuyCustomOffer);
    onCancel.Subscribe(this, &CustomOfferPopup::HandleCancel);
    const CustomOffer* offer = CustomOfferManager::Instance()->CurrentCustomOffer();
    // The offer can be gone by the time the popup starts; closing here leaves the labels unfilled.
    if (!offer) {
        Close();
        return;
    }
    // Copied, so the analytics still name the offer that was shown after the chain has moved on.
    offerId = offer->Id;
    const StoreProduct& product = offer->Product;
    okButtonPriceText->SetText(product.LocalizedPrice);
    currencyText->SetText(fmt::format("x{}", product.Amount));
    oldPriceText->Object().SetActive(false);
    oldCurrencyText->Object().SetActive(false);
    if (reducedPriceContainer) reducedPriceContainer->SetActive(false);
    if (bonusCurrencyContainer) bonusCurrencyContainer->SetActive(false);
    SetRewards(product.ToRewards());

    // Without an original bundle there is nothing to compare with, and the old price, old amount
    // and both discounts stay hidden.
    if (Strings::ToLower(product.OriginalBundle) == "none") return;
    const std::string discount = QuillaryLocalizationManager::Instance()->GetLocalizedNumberFormattedText(offer->Tag);
    // Compares the prices as localized texts, so any difference in the text brings up the old
    // price.
    if (product.LocalizedPrice != product.LocalizedOriginalPrice) {
        oldPriceText->Object().SetActive(true);
        oldPriceText->SetText(product.LocalizedOriginalPrice);
        if (reducedPriceContainer) reducedPriceContainer->SetActive(true);
        reducedPriceText->SetText(discount);
    }
    // A bundle name the store does not know yields no original and so no bonus. If the original
    // holds 100 and this product 150, the popup shows x100 as the old amount next to x150.
    const StoreProduct* original = StoreManager::Instance()->GetProductNamed(product.OriginalBundle);
    if (original && original->Amount != product.Amount) {
        oldCurrencyText->Object().SetActive(true);
        oldCurrencyText->SetText(fmt::format("x{}", original->Amount));
        if (bonusCurrencyContainer) bonusCurrencyContainer->SetActive(true);
        bonusCurrencyText->SetText(discount);
    }
}

// The counts go by position, so their order must match the slots of the reward group. The fixed 0
// holds the second place; removing it would shift every later reward by one slot. With no count
// above zero the whole group is hidden and not filled.
void CustomOfferPopup::SetRewards(const Rewards& rewards) {
    const std::vector<int> counts = {
        rewards.softCurrency, 0, rewards.powerup1, rewards.powerup2, rewards.powerup3, rewards.powerup4, rewards.lives,
        rewards.infiniteLives};
    const bool hasAny = std::ranges::any_of(counts, [](int count) { return count > 0; });
    rewardUIGroup->Object().SetActive(hasAny);
    if (hasAny) rewardUIGroup->SetRewards(counts);
}

void CustomOfferPopup::BuyCustomOffer() {
    LogShopMenu(true);
    // Looked up again because the offer may have ended since the popup opened; if there is none,
    // the press is logged and nothing is bought.
    if (const CustomOffer* offer = CustomOfferManager::Instance()->CurrentCustomOffer()) {
        CustomOfferManager::Instance()->BuyCustomOffer(*offer);
    }
}

void CustomOfferPopup::HandleCancel() { LogShopMenu(false); }

// The difference is taken in 64 bits and narrowed through Saturated for the analytics call.
void CustomOfferPopup::LogShopMenu(bool isPurchased) const {
    AnalyticManager::Instance()->LogShopMenu(offerId, "custom_offers_popup", isPurchased,
                                             Saturated(TimeManager::Now() - viewingStartTime));
}

// The counter begins at 1, so the first frame already shows the time, and later updates come about
// a second apart.
void CustomOfferPopup::OnFrame() {
    counter += Time::Delta();
    if (counter < 1) return;
    counter -= 1;
    const CustomOffer* offer = CustomOfferManager::Instance()->CurrentCustomOffer();
    const std::int64_t left = offer ? offer->EndTime() - TimeManager::Now() : 0;
    // Without an offer the time left is 0, which closes the popup. The cooldown is tested
    // separately because the next offer may have a start in the future and so a positive time
    // left.
    if (left <= 0 || !offer || offer->IsOnCooldown()) {
        if (messageText) messageText->FormatText(TimeManager::GetFormattedTime(0));
        Close();
        return;
    }
    if (messageText) messageText->FormatText(TimeManager::GetFormattedTime(Saturated(left)));
}

// Subscribes only if a popup was created and a callback was given. The callback is captured by
// value, as the popup closes long after this function has returned.
void OpenCustomOfferPopup(Callback onDismiss) {
    const Ref<CustomOfferPopup> popup = QuillaryPopupManager::Instance()->Create<CustomOfferPopup>(
        {"CustomOfferPopup", AnalyticModuleBase::Location::CustomOffer});
    if (popup && onDismiss) popup->onClose.Subscribe(popup.Get(), [onDismiss] { onDismiss(); });
}

/*
 * Shows how a pack's unlimited lives would lengthen the period that is still running.
 * SetHardCurrencyPack keeps a copy of the product, and from then on each frame works out both
 * durations afresh, so they follow the clock while the popup is open. The free function creates
 * the popup, connects the confirmation and then hands over the pack.
 */
#include "economy/store/ShopConfirmPurchasePopup.h"

#include "economy/Saturated.h"
#include "economy/lives/LivesSystem.h"
#include "economy/time/TimeManager.h"
#include "engine/Engine.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(ShopConfirmPurchasePopup, MessagePopup);

void ShopConfirmPurchasePopup::Describe(TypeBuilder<ShopConfirmPurchasePopup>& type) {
    type.Field("infiniteLivesTime", &ShopConfirmPurchasePopup::infiniteLivesTime)
        .Field("currentDuration", &ShopConfirmPurchasePopup::currentDuration)
        .Field("newDuration", &ShopConfirmPurchasePopup::newDuration);
}

void ShopConfirmPurchasePopup::SetHardCurrencyPack(const StoreProduct& product) {
    storeProduct = product;
    if (infiniteLivesTime) infiniteLivesTime->FormatText(std::to_string(product.GetInfiniteLivesDuration()));
}

void ShopConfirmPurchasePopup::OnFrame() {
    if (!storeProduct) return;
    const Ref<LivesSystemBase> lives = LivesSystem::HandlerInstance();
    const std::int64_t remaining = lives->GetRemainingUnlimitedLivesTime();
    // The pack counts in hours, the remaining time in seconds: with 1800 seconds left, a 2-hour
    // pack adds 7200 and the new duration is 9000. The product is formed in 64 bits.
    const std::int64_t added =
        std::int64_t{storeProduct->GetInfiniteLivesDuration()} * TimeManager::TimeConstants::SecondsInHour;
    if (currentDuration) currentDuration->SetText(lives->GetFormattedRemainingUnlimitedLivesTime());
    if (newDuration) newDuration->SetText(TimeManager::GetFormattedTime(Saturated(remaining + added)));
}

void ShowConfirmPurchasePopup(const StoreProduct& product, Callback onOk) {
    const Ref<ShopConfirmPurchasePopup> popup = QuillaryPopupManager::Instance()->Create<ShopConfirmPurchasePopup>(
        {"ShopConfirmPurchasePopup", AnalyticModuleBase::Location::ConfirmPurchase, false});
    if (!popup) return;
    popup->onOk.Subscribe(popup.Get(), [onOk] { onOk(); });
    popup->SetHardCurrencyPack(product);
}

/*
 * Sells lives at a price read from the configuration whenever the popup is enabled. `OnBuyMore`
 * either runs `BuyLives` at once or hands it to the currency popup as a callback. Buying and
 * cancelling both end in `LogAnalytics`, which reports how long the popup was viewed.
 */
#include "economy/lives/BuyLivesMenuPopup.h"

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/Saturated.h"
#include "economy/lives/LivesSystem.h"
#include "economy/time/TimeManager.h"
#include "engine/audio/Sound.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(BuyLivesMenuPopup, MessagePopup);

void BuyLivesMenuPopup::Describe(TypeBuilder<BuyLivesMenuPopup>& type) {
    type.Field("timerText", &BuyLivesMenuPopup::timerText).Field("costText", &BuyLivesMenuPopup::costText);
    type.Method("OnBuyMore", &BuyLivesMenuPopup::OnBuyMore);
}

void BuyLivesMenuPopup::OnEnable() {
    viewingStartTime = TimeManager::Now();
    onCancel.Subscribe(this, &BuyLivesMenuPopup::HandleOnCancel);
    totalCost = ConfigManager::General().GetInt("LIFE_REFILL_PRICE");
    costText->FormatText(totalCost);
}

void BuyLivesMenuPopup::OnFrame() { timerText->SetText(LivesSystem::GetTimerString()); }

void BuyLivesMenuPopup::OnBuyMore() {
    if (GameManager::Instance()->HardCurrency() < totalCost) {
        // The callback completes the purchase, with no second press here. The purchase sound
        // belongs to the direct path below.
        QuillaryPopupManager::Instance()->ShowBuyHardCurrencyPopup(GameManager::Location::Room, [this] { BuyLives(); });
    } else {
        BuyLives();
        Sound::Post(GameConstants::SonvardEvents::LivesPurchase);
    }
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
}

void BuyLivesMenuPopup::BuyLives() {
    LogAnalytics(true);
    GameManager::Instance()->AddHardCurrency(-totalCost, "Lives");
    // The maximum is added to the count, not used as a limit: 2 lives with a maximum of 5 become
    // 7.
    LivesSystem::IncrementNumLives(LivesSystem::MaxLives());
    Close();
}

void BuyLivesMenuPopup::LogAnalytics(bool purchased) const {
    // The difference of the two moments is 64 bits wide, so it is narrowed for the log.
    const int duration = Saturated(TimeManager::Now() - viewingStartTime);
    AnalyticManager::Instance()->LogShopMenu("extra_lives", "extra_lives_popup", purchased, duration);
}

void ShowBuyLivesPopup(const LocalizationGlyphane::Key& title) {
    const auto popup = QuillaryPopupManager::Instance()->Create({"BuyLivesPopup", GameManager::Location::BuyLives});
    // Without a title from the caller, the text for having no lives is used.
    if (popup) popup->titleText->SetTextKey(title.value_or("MENU_POPUP_NO_LIVES"));
}

/*
 * Sells one pack of a booster for hard currency. ShowBuyMorePowerUp creates the popup, subscribes
 * the caller's callback and calls Setup, which loads the price and pack size that a purchase later
 * uses. The yes button, the no button and the back key all end in OnNoButton, which raises
 * onPanelClose and destroys the object.
 */
#include "level/panels/BuyMorePower.h"

#include "config/SonvardEvents.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/Saturated.h"
#include "economy/time/TimeManager.h"
#include "engine/audio/Sound.h"
#include "localisation/Localization.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(BuyMorePower, Component);

using Location = AnalyticManager::Location;

void BuyMorePower::Describe(TypeBuilder<BuyMorePower>& type) {
    type.Field("titleText", &BuyMorePower::titleText);
    type.Field("descriptionText", &BuyMorePower::descriptionText);
    type.Field("quantityText", &BuyMorePower::quantityText);
    type.Field("priceText", &BuyMorePower::priceText);
    type.Field("powerupImage", &BuyMorePower::powerupImage);
    type.Field("sprites", &BuyMorePower::sprites);
    type.Method("OnYesButton", &BuyMorePower::OnYesButton);
    type.Method("OnNoButton", &BuyMorePower::OnNoButton);
}

void BuyMorePower::Setup(Boosters::Kind booster) {
    // This number builds the config keys and the text keys alike: a 2 reads POWERUP_PRICE_2,
    // POWERUP_NUM_2 and BUY_POWERUP_2.
    const int power = Boosters::Number(booster);
    kind = booster;
    popupViewingStartTime = TimeManager::Now();
    price = ConfigManager::General().GetInt(fmt::format("POWERUP_PRICE_{}", power));
    number = ConfigManager::General().GetInt(fmt::format("POWERUP_NUM_{}", power));

    titleText->SetText(Localization::GetString(fmt::format("BUY_POWERUP_{}", power)));
    descriptionText->SetText(Localization::GetString(fmt::format("PURCHASE_DESC_POWER_{}", power)));
    priceText->SetText(Localization::Format("BUY_POWERUP_PRICE", price));
    quantityText->SetText(Localization::Format("POWER_AMOUNT", number));
    powerupImage->SetSprite(sprites.GetSprite(kind));
    Sound::Post(GameConstants::SonvardEvents::PanelInSfx);
}

void BuyMorePower::OnStart() {
    AndroidBackButtonManager::Instance()->Add(this);
    // The hold lasts from here until OnDestroy resets it.
    inputHold.emplace();
}

void BuyMorePower::OnYesButton() {
    // Decided once, before paying lowers the balance: with 100 owned and a price of 60, a test
    // after the purchase would see 40 and report a failure.
    const bool canPay = GameManager::Instance()->HardCurrency() >= price;
    if (canPay) PurchasePowerUp();
    OnNoButton();
    if (!canPay) ShowPurchaseFailedPopup();
}

void BuyMorePower::PurchasePowerUp() {
    const bool isHammer = kind == Boosters::Kind::Hammer;
    const std::string name(EnumName(kind));
    GameManager::Instance()->AddHardCurrency(-price, name);
    GameManager::Instance()->AddPowerups(kind, number, isHammer ? Location::InLevel : Location::PreLevel, true);
    AnalyticManager::Instance()->LogPurchase(name, AnalyticManager::Currency::HardCurrency, number, number,
                                             AnalyticManager::Action::Use, "powerup");
    // Set before the logging, which sends it along; it also keeps OnNoButton from logging the same
    // visit again as one without a purchase.
    itemPurchased = true;
    LogShopAnalytics(name, isHammer ? "hammer_shop" : "powerup_popup");
}

void BuyMorePower::OnNoButton() {
    if (!itemPurchased) LogShopAnalytics("", "");
    Sound::Post(GameConstants::SonvardEvents::PanelOutSfx);
    // Raised while the object still exists and after any purchase has reached the stock, so that a
    // listener such as BoosterSlot's Refresh reads the new count.
    onPanelClose.RaiseAndClear();
    AndroidBackButtonManager::Instance()->Remove(this);
    Object().Destroy();
}

void BuyMorePower::OnBackPressed() {
    Sound::Post(GameConstants::SonvardEvents::PanelBackSfx);
    OnNoButton();
}

void BuyMorePower::LogShopAnalytics(const std::string& item, const std::string& category) const {
    // The start time is a 64-bit value and the duration an int, so the difference goes through
    // Saturated.
    const int duration = Saturated(TimeManager::Now() - popupViewingStartTime);
    AnalyticManager::Instance()->LogShopMenu(item, category, itemPurchased, duration);
}

void ShowBuyMorePowerUp(Boosters::Kind booster, Callback onClose) {
    const Ref<BuyMorePower> popup = QuillaryPopupManager::Instance()->Create<BuyMorePower>(
        {.templateName = "BuyMorePower", .pageView = Location::BuyMorePowerUp});
    // With no popup created, the callback is dropped and never called.
    if (!popup) return;
    popup->onPanelClose.Subscribe(std::move(onClose));
    popup->Setup(booster);
}

void ShowPurchaseFailedPopup(Callback onClose) {
    QuillaryPopupManager::Instance()->ShowMessagePopup({}, "MENU_HCSTORE_PURCHASE_FAILED_TITLE", "MENU_OK",
                                                       std::move(onClose));
}

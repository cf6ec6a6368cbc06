/*
 * Shows an offer of lives for crystals and carries it out on a press. The price and the amount are
 * registered fields, which `SetButton` writes to the labels.
 */
#include "economy/lives/BuyLivesButton.h"

#include "economy/GameManager.h"
#include "economy/lives/LivesSystem.h"
#include "engine/audio/Sound.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(BuyLivesButton, Component);

void BuyLivesButton::Describe(TypeBuilder<BuyLivesButton>& type) {
    type.Field("cost", &BuyLivesButton::cost).Field("lives", &BuyLivesButton::lives);
    type.Field("costText", &BuyLivesButton::costText).Field("livesText", &BuyLivesButton::livesText);
    type.Field("popup", &BuyLivesButton::popup).Method("OnClick", &BuyLivesButton::OnClick);
}

void BuyLivesButton::SetButton() {
    livesText->SetText(fmt::format("{} {}", lives, Localization::GetString("MENU_LIVES")));
    costText->SetText(fmt::format("{} {}", cost, Localization::GetString("MENU_CRYSTALS")));
}

void BuyLivesButton::OnClick() {
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
    // A balance equal to the price is enough: at a cost of 10, 10 crystals buy and 9 open the
    // currency popup.
    if (GameManager::Instance()->HardCurrency() < cost) {
        // The callback only redraws the labels, so the purchase itself takes another press.
        QuillaryPopupManager::Instance()->ShowBuyHardCurrencyPopup(GameManager::Location::Room,
                                                                   [this] { SetButton(); });
        return;
    }
    GameManager::Instance()->AddHardCurrency(-cost, "Lives");
    LivesSystem::IncrementNumLives(lives);
    popup->Close();
}

/*
 * Shows one booster with its texts, count and picture, reports the view, and goes back to the
 * castle on the OK button. InitializePowerup has to be called to fill the widgets; OnOkButton then
 * reports the end of the funnel step that it began.
 */
#include "level/panels/UnlockComboPanel.h"

#include "config/SonvardEvents.h"
#include "economy/GameManager.h"
#include "engine/audio/Sound.h"
#include "level/Funnel.h"
#include "localisation/Localization.h"
#include "services/analytics/AnalyticManager.h"

REGISTER_TYPE(UnlockComboPanel, Component);

void UnlockComboPanel::Describe(TypeBuilder<UnlockComboPanel>& type) {
    type.Field("titleText", &UnlockComboPanel::titleText);
    type.Field("descriptionText", &UnlockComboPanel::descriptionText);
    type.Field("powerupQuantity", &UnlockComboPanel::powerupQuantity);
    type.Field("powerUpImage", &UnlockComboPanel::powerUpImage);
    type.Field("powerUpIcon", &UnlockComboPanel::powerUpIcon);
    type.Field("sprites", &UnlockComboPanel::sprites);
    type.Method("OnOkButton", &UnlockComboPanel::OnOkButton);
}

void UnlockComboPanel::InitializePowerup(Boosters::Kind kind, int quantity) const {
    AnalyticManager::Instance()->LogPageView(AnalyticManager::Location::UnlockCombo);
    Funnel::Report(Funnel::Moment::UnlockShown);
    AnalyticManager::Instance()->EarnPowerup(kind, AnalyticManager::Location::UnlockCombo);

    titleText->SetText(Localization::GetString("UNLOCK_COMBO_TITLE"));
    // The key ends in the booster's number, so a new kind needs a matching UNLOCK_DESC_POWER_
    // text; without one the key itself is displayed.
    descriptionText->SetText(Localization::GetString(fmt::format("UNLOCK_DESC_POWER_{}", Boosters::Number(kind))));
    powerupQuantity->SetText(fmt::format("x{}", quantity));

    const AssetRef<Sprite> sprite = sprites.GetSprite(kind);
    // A kind without a sprite still gets its texts, but both images keep what they had and the
    // stinger is not played.
    if (!sprite) return;
    powerUpIcon->SetSprite(sprite);
    powerUpImage->SetSprite(sprite);
    Sound::Post(GameConstants::SonvardEvents::PowerUpStinger);
}

void UnlockComboPanel::OnOkButton() {
    Funnel::Report(Funnel::Moment::UnlockLeft);
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
    Object().SetActive(false);
    GameManager::Instance()->ReLoadCastleScene();
}

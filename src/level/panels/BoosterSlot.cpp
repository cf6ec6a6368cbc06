/*
 * Runs one booster slot, from its look to the player's presses. Refresh derives the whole look
 * from the unlock state, the owned count and the level's booster selection, so OnPressed changes
 * the selection first and then calls it. The choice lives in CurrentLevel::Boosters(), not in the
 * slot.
 */
#include "level/panels/BoosterSlot.h"

#include "config/SonvardEvents.h"
#include "economy/GameManager.h"
#include "engine/audio/Sound.h"
#include "level/CurrentLevel.h"
#include "level/panels/BuyMorePower.h"
#include "localisation/Localization.h"
#include "services/platform/HapticFeedback.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(BoosterSlot, Component);

void BoosterSlot::Describe(TypeBuilder<BoosterSlot>& type) {
    type.Field("kind", &BoosterSlot::kind);
    type.Field("button", &BoosterSlot::button);
    type.Field("image", &BoosterSlot::image);
    type.Field("lockImage", &BoosterSlot::lockImage);
    type.Field("num", &BoosterSlot::num);
    type.Field("buyMore", &BoosterSlot::buyMore);
    type.Field("selected", &BoosterSlot::selected);
    type.Method("OnPressed", &BoosterSlot::OnPressed);
    type.Method("OnLockPressed", &BoosterSlot::OnLockPressed);
}

// Returns a reference into the level's selection, so that OnPressed can write through it. Any kind
// but ColorBomb and Directional ends at powerBomb.
int& BoosterSlot::NumSelected() const {
    PowerupSelection& selection = CurrentLevel::Boosters();
    if (kind == Boosters::Kind::ColorBomb) return selection.powerColorBomb;
    return kind == Boosters::Kind::Directional ? selection.powerDirectional : selection.powerBomb;
}

void BoosterSlot::Refresh() const {
    const bool isUnlocked = Boosters::IsUnlocked(kind);
    const int owned = GameManager::Instance()->GetNumPowerups(kind);
    button->interactable = isUnlocked;
    lockImage->Object().SetActive(!isUnlocked);
    image->SetActive(isUnlocked);
    num->SetText(std::to_string(owned));
    // The badge and the buy sign exclude each other: with 3 owned the badge shows, with 0 the buy
    // sign, and while locked neither.
    num->Object().Parent()->SetActive(isUnlocked && owned > 0);
    buyMore->SetActive(isUnlocked && owned <= 0);
    selected->SetActive(NumSelected() > 0);
}

void BoosterSlot::OnPressed() {
    if (!GameManager::Instance()->HasPowerups(kind)) {
        // The callback holds a bare this and runs when the popup closes, so the slot has to live
        // at least that long.
        ShowBuyMorePowerUp(kind, [this] { Refresh(); });
        return;
    }
    // The count serves as a switch between 0 and 1; nothing is taken from the stock here.
    const bool isSelecting = NumSelected() == 0;
    NumSelected() = isSelecting ? 1 : 0;
    Refresh();
    Sound::Post(isSelecting ? GameConstants::SonvardEvents::ItemSelectSfx
                            : GameConstants::SonvardEvents::ItemUnselectSfx);
    HapticFeedback::Instance()->Trigger(HapticFeedback::FeedbackType::ImpactLight);
}

void BoosterSlot::OnLockPressed() {
    if (Boosters::IsUnlocked(kind)) return;
    const std::string text =
        fmt::format("{} {}", Localization::GetString("MENU_UNLOCK_AT_LEVEL"), Boosters::UnlockLevel(kind));
    QuillaryPopupManager::Instance()->ShowTooltipPopup(text, lockImage->Object().Position());
}

/*
 * Takes a hammer in hand, charges for it when it hits, and clears up after it. The item reports
 * back twice: ActuallyUsingItem takes one from the stock, and FinishUsing ends the use. Cancelling
 * and destruction also end in FinishUsing, where usingPower lets the clearing up run once for each
 * hammer. Clicks count only while isEnabled is set, which the running state does on entry and the
 * game over event undoes.
 */
#include "level/hud/GamePowerUp.h"

#include "board/boosters/BasicItem.h"
#include "config/SonvardEvents.h"
#include "economy/GameManager.h"
#include "engine/audio/Sound.h"
#include "level/Boosters.h"
#include "level/CurrentLevel.h"
#include "level/flow/GameFSM.h"
#include "level/panels/BuyMorePower.h"
#include "level/panels/GameQuitPopup.h"
#include "services/platform/HapticFeedback.h"
#include "ui/TutorialHooks.h"

REGISTER_TYPE(GamePowerUp, Component);

namespace {

constexpr Boosters::Kind hammer = Boosters::Kind::Hammer;

}  // namespace

void GamePowerUp::Describe(TypeBuilder<GamePowerUp>& type) {
    type.Field("closeButton", &GamePowerUp::closeButton);
    type.Field("countText", &GamePowerUp::countText);
    type.Field("powerPrefab", &GamePowerUp::powerPrefab);
    type.Field("addIcon", &GamePowerUp::addIcon);
    type.Method("OnClick", &GamePowerUp::OnClick);
}

void GamePowerUp::OnWake() {
    button = GetComponent<Button>();
    if (!Boosters::IsUnlocked(hammer)) Object().SetActive(false);
}

void GamePowerUp::OnStart() {
    closeButton->SetActive(false);
    GameFSM::Instance()->runningState.OnEnter.Subscribe(this, &GamePowerUp::OnGameStarted);
    // Every end passes through here, also the one of a board that has no move left.
    CurrentLevel::Logic().OnGameOver.Subscribe(this, &GamePowerUp::OnGameEndPending);
    GameQuitPopup::OnPauseMenuOpen.Subscribe(this, &GamePowerUp::CancelUsing);
    UpdateCountLabels();
}

void GamePowerUp::OnGameEndPending() {
    // A hammer still at work finishes later and makes the button interactable again, but this flag
    // keeps clicks without effect.
    isEnabled = false;
    CancelUsing();
}

void GamePowerUp::UpdateCountLabels() const {
    const int count = GameManager::Instance()->GetNumPowerups(hammer);
    countText->SetText(std::to_string(count));
    countText->Object().Parent()->SetActive(count > 0);
    addIcon->SetActive(count <= 0);
}

void GamePowerUp::OnClick() {
    if (!isEnabled) return;
    // Tested before the stock, which does not drop until the hit: a second click would otherwise
    // take out another hammer.
    if (usingPower) {
        CancelUsing();
        Sound::Post(GameConstants::SonvardEvents::ItemUnselectSfx);
    } else if (GameManager::Instance()->HasPowerups(hammer)) {
        StartUsing();
        Sound::Post(GameConstants::SonvardEvents::ItemSelectSfx);
    } else {
        ShowBuyMorePowerUp(hammer, [this] { UpdateCountLabels(); });
        return;
    }
    HapticFeedback::Instance()->Trigger(HapticFeedback::FeedbackType::ImpactLight);
}

void GamePowerUp::OnBackPressed() {
    // The hammer's lesson is to strike the cell that it shows.
    if (TutorialHooks::Current().CurrentTutorial() == TutorialId::PurchaseHammer) return;
    Sound::Post(GameConstants::SonvardEvents::PanelBackSfx);
    CancelUsing();
}

void GamePowerUp::StartUsing() {
    AndroidBackButtonManager::Instance()->Add(this);
    usingPower = true;
    closeButton->SetActive(true);
    item = Instantiate(powerPrefab)->GetComponent<BasicItem>();
    item->OnFinishUsingItem.Subscribe(this, &GamePowerUp::FinishUsing);
    item->OnActuallyUsingItem.Subscribe(this, &GamePowerUp::ActuallyUsingItem);
    // Comes after both subscriptions, so that no event raised during the call is missed.
    item->StartUsingItem(CurrentLevel::Logic());
}

void GamePowerUp::ActuallyUsingItem() {
    // From the hit on, neither the button nor the back button can reach a cancel. FinishUsing
    // makes the button interactable again.
    button->interactable = false;
    GameManager::Instance()->UsePowerups(hammer);
    AndroidBackButtonManager::Instance()->Remove(this);
}

// A hammer that has hit is paid for, and must be left to do its work.
void GamePowerUp::CancelUsing() {
    if (item && !item->IsRunning()) FinishUsing();
}

void GamePowerUp::FinishUsing() {
    // The flag is cleared before any other work, so a repeated call, or OnDestroy with no hammer
    // out, stops here.
    if (!std::exchange(usingPower, false) || Scenes::IsUnloading()) return;
    AndroidBackButtonManager::Instance()->Remove(this);
    button->interactable = true;
    closeButton->SetActive(false);
    UpdateCountLabels();

    // Unsubscribed before CancelUsingItem, so that nothing it raises comes back here.
    item->OnFinishUsingItem.UnsubscribeAll(this);
    item->OnActuallyUsingItem.UnsubscribeAll(this);
    // Runs after a normal finish as well as after a cancel.
    std::exchange(item, nullptr)->CancelUsingItem();
}

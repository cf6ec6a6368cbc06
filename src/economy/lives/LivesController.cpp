/*
 * Draws the lives counter and toggles its tooltip. The unlimited-period event of `LivesSystem`,
 * subscribed to on waking, leads to `UpdateLifeText`, which fetches the count and leaves the
 * drawing to `SetText`.
 */
#include "economy/lives/LivesController.h"

#include "config/GameConstants.h"
#include "economy/lives/LivesSystem.h"
#include "engine/audio/Sound.h"
#include "engine/widgets/Label.h"
#include "ui/popups/QuillaryPopupManager.h"
#include "ui/popups/TooltipPopup.h"

REGISTER_TYPE(LivesController, Component);

void LivesController::Describe(TypeBuilder<LivesController>& type) {
    type.Field("lifeText", &LivesController::lifeText).Field("infiniteLiveIcon", &LivesController::infiniteLiveIcon);
    type.Field("addButton", &LivesController::addButton).Field("addLivesButton", &LivesController::addLivesButton);
    type.Method("OnClickInfiniteLivesPopup", &LivesController::OnClickInfiniteLivesPopup);
    type.Method("OnClickAddLives", &LivesController::OnClickAddLives);
}

void LivesController::OnWake() {
    LivesSystem::OnUnlimitedLivesPeriodChanged.Subscribe(this, &LivesController::UpdateLifeText);
}

void LivesController::UpdateLifeText() { SetText(LivesSystem::Instance()->Lives()); }

void LivesController::SetText(int lives) {
    const bool isUnlimited = LivesSystem::HandlerInstance()->IsUnlimitedLives();
    // Icon and number exclude each other. `IsUnlimitedLives` always returns true, so the icon
    // shows and the number is hidden, though its text is still updated.
    infiniteLiveIcon->SetActive(isUnlimited);
    lifeText->Object().SetActive(!isUnlimited);
    lifeText->SetText(std::to_string(lives));
    addButton->SetActive(false);
    addLivesButton->interactable = false;
}

void LivesController::OnClickInfiniteLivesPopup() {
    Sound::Post(GameConstants::SonvardEvents::Button2Sfx);
    if (tooltip) {
        // The field is cleared before the tooltip is cancelled, so the next press opens a new one.
        std::exchange(tooltip, nullptr)->CancelButton();
        return;
    }
    tooltip = QuillaryPopupManager::Instance()->ShowInfiniteLiveTooltip();
    const Rect counter = GetComponent<Widget>()->ScreenRect();
    // Aims at the middle of the edge with the smaller y: a counter from (100, 40) to (200, 80)
    // gives (150, 40).
    if (tooltip) tooltip->PointAt({counter.Center().x, counter.Min().y});
}

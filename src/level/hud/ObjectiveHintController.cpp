/*
 * Shows a marker at the goals once the board has been stable for showNextHintDelay seconds, and
 * hides it when the board is being checked again. The board logic's status event drives both: true
 * cancels the wait, false starts one.
 */
#include "level/hud/ObjectiveHintController.h"

#include "engine/Engine.h"
#include "level/CurrentLevel.h"

REGISTER_TYPE(ObjectiveHintController, Component);

void ObjectiveHintController::Describe(TypeBuilder<ObjectiveHintController>& type) {
    type.Field("effectMarkObjective", &ObjectiveHintController::effectMarkObjective);
    type.Field("showNextHintDelay", &ObjectiveHintController::showNextHintDelay);
    type.Field("positionLandscape", &ObjectiveHintController::positionLandscape);
    type.Field("positionPortrait", &ObjectiveHintController::positionPortrait);
}

void ObjectiveHintController::OnWake() {
    Match3BoardGameLogic::OnStableBoardCheckingStatusChanged.Subscribe(
        this, &ObjectiveHintController::OnStableBoardCheckingStatusChangedEvent);
    // A square screen counts as portrait, since the width has to exceed the height.
    ActionOnOrientationChanged(Screen::Width() > Screen::Height() ? ScreenOrientation::LandscapeLeft
                                                                  : ScreenOrientation::Portrait);
}

void ObjectiveHintController::ActionOnOrientationChanged(ScreenOrientation orientation) const {
    Object().SetLocalPosition(orientation == ScreenOrientation::LandscapeLeft ? positionLandscape : positionPortrait);
}

void ObjectiveHintController::OnStableBoardCheckingStatusChangedEvent(bool isCheckingBoardStable) {
    if (!IsEnabled() || CurrentLevel::Logic().IsGameOver()) return;
    if (isCheckingBoardStable) {
        // Ends a wait that is still running, which would otherwise bring up the marker while the
        // board is busy.
        StopAllRoutines();
        effectMarkObjective->SetActive(false);
    } else {
        StartRoutine(ShowHintAfterDelay(showNextHintDelay));
    }
}

Routine ObjectiveHintController::ShowHintAfterDelay(float delay) {
    co_await Seconds{delay};
    // The level can end during the wait, so the test made before it is repeated here.
    if (!CurrentLevel::Logic().IsGameOver()) effectMarkObjective->SetActive(true);
}

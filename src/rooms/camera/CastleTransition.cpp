/*
 * Starts the camera's flight backwards along its spline and, at the same moment, a routine that
 * swaps the unlit window for the lit one.
 */
#include "rooms/camera/CastleTransition.h"

#include "engine/Engine.h"

REGISTER_TYPE(CastleTransition, Component);

void CastleTransition::Describe(TypeBuilder<CastleTransition>& type) {
    type.Field("showCastleLightDelay", &CastleTransition::showCastleLightDelay)
        .Field("unlitWindow", &CastleTransition::unlitWindow)
        .Field("litWindow", &CastleTransition::litWindow)
        .Field("splineController", &CastleTransition::splineController);
}

void CastleTransition::OnStart() {
    splineController->FollowSpline(true);
    StartRoutine(ShowLight());
}

Routine CastleTransition::ShowLight() {
    // The delay counts from the start of the flight, not from its end, so it has to be matched to
    // the flight's duration by hand.
    co_await Seconds{showCastleLightDelay};
    unlitWindow->SetActive(false);
    litWindow->SetActive(true);
}

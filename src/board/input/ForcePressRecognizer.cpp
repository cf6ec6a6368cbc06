/*
 * Keeps a press in progress, raising its event on each call, while the required fingers stay near
 * where they started.
 */
#include "board/input/ForcePressRecognizer.h"

#include "engine/Engine.h"

REGISTER_TYPE(ForcePressRecognizer, Recognizer);

void ForcePressRecognizer::Describe(TypeBuilder<ForcePressRecognizer>& type) {
    type.Field("MoveTolerance", &ForcePressRecognizer::moveTolerance);
}

GestureRecognitionState ForcePressRecognizer::OnRecognize(Gesture& /*gesture*/, std::span<const Touch> touches) {
    // An average of exactly moveTolerance still counts as held.
    if (!HasRequiredFingers(touches) || AverageDistanceFromStart(touches) > moveTolerance) {
        return GestureRecognitionState::Recognized;
    }
    RaiseEvent();
    return GestureRecognitionState::InProgress;
}

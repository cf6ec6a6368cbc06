#include "ui/gestures/CarouselInputController.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

REGISTER_TYPE(CarouselInputController, Component);

void CarouselInputController::Describe(TypeBuilder<CarouselInputController>& type) {
    type.Field("horizontalDrag", &CarouselInputController::horizontalDrag);
    type.Field("release", &CarouselInputController::release);
}

void CarouselInputController::OnFrame() {
    if (Input::TouchCount() > 0 && !Input::Touches().back().standIn) Follow(Input::Touches().back());
}

void CarouselInputController::Follow(const Touch& touch) {
    const bool isInitial = touch.phase == TouchPhase::Began;
    if (isInitial) tracking = true;
    // A new touch is measured from its own position, so the gap from the previous finger's place
    // is not reported as a drag.
    prevTouchPosX = isInitial ? touch.position.x : touchPosX;
    touchPosX = Input::PointerPosition().x;
    if (tracking && touchPosX != prevTouchPosX) horizontalDrag.Raise(touchPosX - prevTouchPosX);
    // The last movement has been reported by now, so the release comes after it.
    if (!touch.IsDown()) {
        release.Raise();
        tracking = false;
    }
}

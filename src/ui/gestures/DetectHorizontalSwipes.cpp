/*
 * Notes where and when a touch began, then compares each frame's position with that until the
 * stroke counts, or the finger lifts.
 */
#include "ui/gestures/DetectHorizontalSwipes.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

REGISTER_TYPE(DetectHorizontalSwipes, Component);

void DetectHorizontalSwipes::Describe(TypeBuilder<DetectHorizontalSwipes>& type) {
    type.Field("minSwipeDist", &DetectHorizontalSwipes::minSwipeDist);
    type.Field("maxSwipeTime", &DetectHorizontalSwipes::maxSwipeTime);
    type.Field("swipeLeft", &DetectHorizontalSwipes::swipeLeft);
    type.Field("swipeRight", &DetectHorizontalSwipes::swipeRight);
}

void DetectHorizontalSwipes::OnFrame() {
    if (Input::TouchCount() > 0 && !Input::Touches().back().standIn) DetectSwipe(Input::Touches().back());
}

void DetectHorizontalSwipes::DetectSwipe(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        couldBeSwipe = true;
        startPos = touch.position;
        swipeStartTime = Time::Now();
    } else if (!touch.IsDown()) {
        // Cancelling before the check below means that a stroke completed only in the lifting
        // frame does not count.
        couldBeSwipe = false;
    }

    const float travel = touch.position.x - startPos.x;
    // Both limits are exclusive: by default 251 pixels after 0.9 seconds count, but 250 pixels or
    // a full second do not.
    if (!couldBeSwipe || Time::Now() - swipeStartTime >= maxSwipeTime || std::abs(travel) <= minSwipeDist) return;
    couldBeSwipe = false;
    (travel > 0 ? swipeRight : swipeLeft).Raise();
}

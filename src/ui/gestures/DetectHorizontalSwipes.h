#pragma once

#include "engine/input/Touch.h"
#include "engine/world/Component.h"

/// Reports a quick sideways stroke of the latest finger, once, while it is still down.
class DetectHorizontalSwipes : public Component {
public:
    static void Describe(TypeBuilder<DetectHorizontalSwipes>& type);

    Event<> swipeLeft;
    Event<> swipeRight;

private:
    void OnFrame() override;
    void DetectSwipe(const Touch& touch);

    /// In screen pixels.
    float minSwipeDist = 250;
    float maxSwipeTime = 1;

    Vec2 startPos{0};
    double swipeStartTime = 0;
    bool couldBeSwipe = false;
};

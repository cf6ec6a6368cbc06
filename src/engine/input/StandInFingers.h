#pragma once

#include "engine/input/TouchTracker.h"

/// Stands in for the two fingers of a pinch while the mouse wheel turns.
class WheelPinch {
public:
    void Turn(float notches);
    void Step(TouchTracker& tracker, Vec2 centre, float seconds);
    void Cancel() { *this = {}; }

private:
    float pendingGap = 0;
    float gap = 0;
    float idleSeconds = 0;
    bool pinching = false;
};

/// Holds `count` stand-in fingers, one in each corner of the screen, and lifts any others.
void HoldCornerFingers(TouchTracker& tracker, int count, Vec2 screenSize);

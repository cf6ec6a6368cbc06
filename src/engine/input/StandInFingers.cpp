#include "engine/input/StandInFingers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Devices number their fingers from 0 and the mouse is -1, so these sources are free.
constexpr int leftPinchSource = -2;
constexpr int rightPinchSource = -3;
constexpr int firstCornerSource = -10;

constexpr float startGap = 600;
constexpr float smallestGap = 20;
constexpr float gapPerNotch = 60;
/// Each notch is spread over a few frames, so that the zoom glides.
constexpr float gapPerFrameShare = 0.35f;
constexpr float liftAfterSeconds = 0.15f;

constexpr std::array<Vec2, 4> corners = {Vec2{0.02f, 0.98f}, Vec2{0.98f, 0.98f}, Vec2{0.02f, 0.02f},
                                         Vec2{0.98f, 0.02f}};

}  // namespace

void WheelPinch::Turn(float notches) { pendingGap += notches * gapPerNotch; }

void WheelPinch::Step(TouchTracker& tracker, Vec2 centre, float seconds) {
    const bool turning = std::abs(pendingGap) >= 1;
    if (!pinching && !turning) {
        return;
    }
    idleSeconds = turning ? 0 : idleSeconds + seconds;

    // Fingers that have met lift, and come down wide apart again if the wheel is still turning.
    if (pinching && (idleSeconds >= liftAfterSeconds || gap <= smallestGap)) {
        tracker.Lift(leftPinchSource);
        tracker.Lift(rightPinchSource);
        pinching = false;
        return;
    }

    if (pinching) {
        const float step = pendingGap * gapPerFrameShare;
        pendingGap -= step;
        gap = std::max(gap + step, smallestGap);
    } else {
        pinching = true;
        gap = startGap;
    }
    tracker.Press(leftPinchSource, centre - Vec2{gap / 2, 0}, true);
    tracker.Press(rightPinchSource, centre + Vec2{gap / 2, 0}, true);
}

void HoldCornerFingers(TouchTracker& tracker, int count, Vec2 screenSize) {
    for (int corner = 0; corner < static_cast<int>(corners.size()); ++corner) {
        if (corner < count) {
            tracker.Press(firstCornerSource - corner, corners[corner] * screenSize, true);
        } else {
            tracker.Lift(firstCornerSource - corner);
        }
    }
}

#pragma once

#include "engine/input/Touch.h"

/// Touches that remember how they began, and the device's tilt as the screen is held.
namespace CustomInput {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct TouchInfo : Touch {
    TouchInfo() { phase = TouchPhase::Stationary; }
    void PrintDebug() const;

    int beginFingerId = 0;
    Vec2 beginPosition{0};
    double beginTime = 0;
};

int TouchCount();
/// One of the first five touches; throws if there is no such touch.
const TouchInfo& GetTouch(int id);

void UpdateScreenOrientation();
/// Takes the way that the device is held now for level.
void CalibrateAccelerometer();
/// For each axis, how much acceleration counts as none.
void SetAccelDeadzone(Vec3 deadzone);
Vec3 LastAcceleration();

}  // namespace CustomInput

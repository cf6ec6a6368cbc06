#pragma once

#include "engine/world/Component.h"

/// Lets a drag tilt its object a little way from how it started.
class TiltCamera : public Component {
public:
    static void Describe(TypeBuilder<TiltCamera>& type);

    float tiltSpeed = 2;
    float upwardRotationDegrees = 45;
    float downwardRotationDegrees = 5;
    float leftSideRotationDegrees = 10;
    float rightSideRotationDegrees = -5;

private:
    void OnStart() override { initialRotation = Object().EulerAngles(); }
    void OnFrame() override;

    Vec2 lastClick{0};  ///< Zero while nothing is pressed.
    Vec3 initialRotation{0};
};

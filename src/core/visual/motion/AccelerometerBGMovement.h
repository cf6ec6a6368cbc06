#pragma once

#include "engine/animation/ClipPlayer.h"

/// Scrubs the background's clips with the tilt of the device.
class AccelerometerBGMovement : public Component {
public:
    static void Describe(TypeBuilder<AccelerometerBGMovement>& type);

    static void LowPass(float& oldPass, float newValue, float kFilteringFactor);
    /// Where in the loops a filtered sideways pull puts the background: 0 fully left, 1 fully right. The filter can
    /// overshoot 1 after a long frame, so the pull is clamped before it becomes an angle.
    static float TiltShare(float filteredAcceleration, float limitAngle);

    float limitAngle = 30;
    float smoothing = 6;
    Ref<ClipPlayer> homeScreenBg;

private:
    void OnStart() override { anim = GetComponent<ClipPlayer>(); }
    void OnEnable() override { filteredAcceleration = 0; }
    void OnFrame() override;

    Ref<ClipPlayer> anim;
    float filteredAcceleration = 0;
};

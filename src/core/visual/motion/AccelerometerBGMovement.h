#pragma once

#include "engine/animation/ClipPlayer.h"

/// Scrubs the background's clips with the tilt of the device.
class AccelerometerBGMovement : public Component {
public:
    static void Describe(TypeBuilder<AccelerometerBGMovement>& type);

    static void LowPass(float& oldPass, float newValue, float kFilteringFactor);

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

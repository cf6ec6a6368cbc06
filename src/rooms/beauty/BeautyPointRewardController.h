#pragma once

#include "engine/widgets/Widget.h"

/// One beauty point on its way to or from the meter. Its speeds are design pixels a second.
class BeautyPointRewardController : public Component {
public:
    static void Describe(TypeBuilder<BeautyPointRewardController>& type);

    /// Between two world positions of its canvas; `value` is what the gauge gains on arrival.
    void SetFlight(Vec3 from, Vec3 to, float value);
    const Widget& RewardObject() const { return *rewardObject; }

private:
    static constexpr float epsilon = 0.1f;

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void Arrive();

    /// The child that moves.
    Ref<Widget> rewardObject;
    float speed = 500;
    float initialAnimationSpeed = 100;
    int initialAnimationSteps = 10;
    float accelerationFactor = 0.02f;

    // In its own space.
    Vec3 initialPosition{0};
    Vec3 targetPosition{0};
    float rewardValue = 0;
    int animationSteps = 0;
    Vec3 randomInitialMovement{0};
};

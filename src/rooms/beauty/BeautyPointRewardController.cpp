/*
 * Moves one point from start to target, hands its value to the meter on arrival and then destroys
 * itself. `SetFlight` must come before `OnStart`, which reads the value to choose a direction of
 * scatter. From waking to destruction the point is counted in the meter's `beautyRewardCount`,
 * which keeps the meter locked.
 */
#include "rooms/beauty/BeautyPointRewardController.h"

#include "engine/particles/ParticleSystem.h"
#include "rooms/beauty/BeautyMeterController.h"

REGISTER_TYPE(BeautyPointRewardController, Component);

void BeautyPointRewardController::Describe(TypeBuilder<BeautyPointRewardController>& type) {
    type.Field("rewardObject", &BeautyPointRewardController::rewardObject);
    type.Field("speed", &BeautyPointRewardController::speed);
    type.Field("initialAnimationSpeed", &BeautyPointRewardController::initialAnimationSpeed);
    type.Field("initialAnimationSteps", &BeautyPointRewardController::initialAnimationSteps);
    type.Field("accelerationFactor", &BeautyPointRewardController::accelerationFactor);
}

void BeautyPointRewardController::SetFlight(Vec3 from, Vec3 to, float value) {
    Widget::LayOutAll();
    // Both ends become local positions with z at 0, since the flight moves `rewardObject` within
    // this object.
    initialPosition = {Vec2(Object().InverseTransformPoint(from)), 0};
    targetPosition = {Vec2(Object().InverseTransformPoint(to)), 0};
    rewardValue = value;
    rewardObject->Object().SetLocalPosition(initialPosition);
}

void BeautyPointRewardController::OnWake() { ++BeautyMeterController::Instance()->beautyRewardCount; }

void BeautyPointRewardController::OnStart() {
    // Gains scatter downwards from their item, losses up and to the right from the meter.
    const bool isGain = rewardValue > 0;
    const float x = isGain ? Random::Range(-1.0f, 1.0f) : Random::Range(0.0f, 2.0f);
    const float y = isGain ? Random::Range(-2.0f, 0.0f) : Random::Range(0.0f, 1.0f);
    // Normalizing keeps the direction alone, so the scatter speed does not depend on the random
    // length.
    randomInitialMovement = Normalized(Vec3(x, y, 0));
}

void BeautyPointRewardController::OnFrame() {
    Vec3 position = rewardObject->Object().LocalPosition();
    const Vec3 gap = glm::abs(targetPosition - position);
    if (gap.x < epsilon && gap.y < epsilon) return Arrive();

    const float seconds = Time::Delta();
    const auto framesFlown = static_cast<float>(animationSteps);
    if (animationSteps < initialAnimationSteps) {
        // The push fades: with 10 steps its factor is 2 on the first frame, 1.5 on the sixth and
        // 1.1 on the last.
        const float scatterLeft = 1 - framesFlown / static_cast<float>(initialAnimationSteps);
        position += randomInitialMovement * seconds * initialAnimationSpeed * (scatterLeft + 1);
    }
    // The speed grows with the frames flown; by default it has doubled to 1000 after 50.
    position = MoveTowards(position, targetPosition, seconds * speed * (accelerationFactor * framesFlown + 1));
    rewardObject->Object().SetLocalPosition({position.x, position.y, 0});
    ++animationSteps;
}

void BeautyPointRewardController::OnDestroy() {
    // Counting down here covers a point that is destroyed before it arrives. The meter may already
    // be gone.
    if (BeautyMeterController::Exists()) --BeautyMeterController::Instance()->beautyRewardCount;
}

void BeautyPointRewardController::Arrive() {
    BeautyMeterController::Instance()->BeautyRewardReachesMeter(rewardValue);
    for (const Ref<ParticleSystem>& sparks : GetComponentsInChildren<ParticleSystem>()) {
        // The sparks move to the parent so that they outlive this object.
        sparks->Object().SetParent(Object().Parent());
    }
    Object().Destroy();
}

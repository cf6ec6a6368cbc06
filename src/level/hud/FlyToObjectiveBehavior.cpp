/*
 * Moves an object to a target with one tween that also shrinks it, then runs a callback and, if
 * asked, destroys the object. CreateNewInstance only sets the flight up. Nothing moves until
 * StartFlyToObjective is called, so the speed, the delay and the duration limits can still be
 * changed in between.
 */
#include "level/hud/FlyToObjectiveBehavior.h"

#include "engine/Engine.h"

REGISTER_TYPE(FlyToObjectiveBehavior, Component);

void FlyToObjectiveBehavior::Describe(TypeBuilder<FlyToObjectiveBehavior>& type) {
    type.Field("autoDestroyOnFinish", &FlyToObjectiveBehavior::autoDestroyOnFinish);
    type.Field("targetObjectivePos", &FlyToObjectiveBehavior::targetObjectivePos);
    type.Field("flyToObjectiveSpeed", &FlyToObjectiveBehavior::flyToObjectiveSpeed);
    type.Field("delayBeforeStart", &FlyToObjectiveBehavior::delayBeforeStart);
    type.Field("minFlightDuration", &FlyToObjectiveBehavior::minFlightDuration);
    type.Field("maxFlightDuration", &FlyToObjectiveBehavior::maxFlightDuration);
}

Ref<FlyToObjectiveBehavior> FlyToObjectiveBehavior::CreateNewInstance(std::string name,
                                                                      const Ref<SceneObject>& parentTransform,
                                                                      Vec3 centerSpawnPosition, Vec3 targetObjectivePos,
                                                                      Callback onFinishFlyAction,
                                                                      bool autoDestroyOnFinish) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parentTransform);
    object->SetLocalPosition(centerSpawnPosition);
    const Ref<FlyToObjectiveBehavior> flight = object->AddComponent<FlyToObjectiveBehavior>();
    flight->targetObjectivePos = targetObjectivePos;
    flight->onFinishFlyAction = std::move(onFinishFlyAction);
    flight->autoDestroyOnFinish = autoDestroyOnFinish;
    return flight;
}

float FlyToObjectiveBehavior::StartFlyToObjective() {
    constexpr float arrivalScale = 0.15f;
    // Measured at the moment of the call, so an object that was moved after its creation gets a
    // duration that fits its new place.
    const float distance = glm::distance(Object().LocalPosition(), targetObjectivePos);
    // At the default speed of 10, a distance of 5 takes 0.5 seconds. A distance of 0.5 would take
    // 0.05 and is held at 0.1, and one of 30 would take 3 and is cut to 1.
    const float duration = Clamp(distance / flyToObjectiveSpeed, minFlightDuration, maxFlightDuration);
    animationTweener = Tween::On(this, duration)
                           .LocalPosition(targetObjectivePos)
                           .LocalScale(arrivalScale)
                           .Eased(Ease::InCirc)
                           .Delay(delayBeforeStart)
                           .OnComplete(this, &FlyToObjectiveBehavior::OnArrived);
    return duration;
}

void FlyToObjectiveBehavior::OnArrived() {
    // Runs before the object is destroyed, so the callback can still use it.
    if (onFinishFlyAction) onFinishFlyAction();
    if (autoDestroyOnFinish) Object().Destroy();
}

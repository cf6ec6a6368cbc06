/*
 * Moves an object to the objectives with one eased tween of position and scale. Fly and Launch
 * serve any scene object with a Flight of its own, while an instance builds its Flight from its
 * fields when StartFlyToObjective is called, then runs its callback on arrival.
 */
#include "board/goals/FlyToObjectiveBehavior.h"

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

// Only prepares the flight. The caller may still change speed, delay and bounds on the result, and
// must call StartFlyToObjective to set it off.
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

// Measured from where the flyer is at the call, so ask before it moves. With the default speed of
// 10 and bounds of 0.1 and 1, a way of 5 takes 0.5 seconds, and a way of 30 would take 3 but is
// held to 1.
float FlyToObjectiveBehavior::Duration(const SceneObject& flyer, const Flight& flight) {
    const float distance = glm::distance(flyer.LocalPosition(), flight.measuredTo.value_or(flight.target));
    return Clamp(distance / flight.speed, flight.minDuration, flight.maxDuration);
}

Tween FlyToObjectiveBehavior::Fly(SceneObject& flyer, const Flight& flight) {
    return Tween::On(flyer, Duration(flyer, flight))
        .LocalPosition(flight.target)
        .LocalScale(flight.endScale)
        .Eased(Ease::InCirc)
        .Delay(flight.delay);
}

float FlyToObjectiveBehavior::Launch(SceneObject& flyer, const Flight& flight) {
    // Worked out before the tween exists, from the place the flyer starts at.
    const float seconds = Duration(flyer, flight);
    Fly(flyer, flight);
    return seconds;
}

float FlyToObjectiveBehavior::StartFlyToObjective() {
    const Flight flight{.target = targetObjectivePos,
                        .speed = flyToObjectiveSpeed,
                        .minDuration = minFlightDuration,
                        .maxDuration = maxFlightDuration,
                        .delay = delayBeforeStart};
    animationTweener = Fly(Object(), flight).OnComplete(this, &FlyToObjectiveBehavior::OnArrived);
    return Duration(Object(), flight);
}

// The callback comes before the destruction, so it can still use the object. It may be empty.
void FlyToObjectiveBehavior::OnArrived() {
    if (onFinishFlyAction) onFinishFlyAction();
    if (autoDestroyOnFinish) Object().Destroy();
}

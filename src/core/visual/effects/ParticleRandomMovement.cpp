/*
 * Steers an object toward random points in a camera's view. A routine replaces targetPoint every
 * waitTime seconds, while OnFrame turns the object gradually toward it and moves it along its own
 * forward direction, which makes it travel in curves.
 */
#include "core/visual/effects/ParticleRandomMovement.h"

#include "engine/Engine.h"

REGISTER_TYPE(ParticleRandomMovement, Component);

void ParticleRandomMovement::Describe(TypeBuilder<ParticleRandomMovement>& type) {
    type.Field("waitTime", &ParticleRandomMovement::waitTime)
        .Field("turnSpeed", &ParticleRandomMovement::turnSpeed)
        .Field("speed", &ParticleRandomMovement::speed)
        .Field("renderCamera", &ParticleRandomMovement::renderCamera);
}

void ParticleRandomMovement::OnStart() {
    cachedPosZ = Object().Position().z;
    // Comes before LookAt, which needs the target that the routine picks.
    StartRoutine(PickTargets());
    Object().LookAt(targetPoint);
}

void ParticleRandomMovement::OnFrame() {
    SceneObject& object = Object();
    const Vec3 targetDirection = targetPoint - object.Position();
    object.SetRotation(Slerp(object.Rotation(), LookRotation(targetDirection), turnSpeed * Time::Delta()));
    const Vec3 moved = object.Position() + object.Forward() * (speed * Time::Delta());
    // The forward direction may point out of the plane, so the starting depth is restored on each
    // move.
    object.SetPosition({moved.x, moved.y, cachedPosZ});
}

Routine ParticleRandomMovement::PickTargets() {
    while (true) {
        targetPoint = renderCamera->ViewportToWorld(Vec3{Random::Value(), Random::Value(), Object().LocalPosition().z});
        targetPoint.z = cachedPosZ;
        co_await Seconds{waitTime};
    }
}

/*
 * Each frame bends the velocity towards the target by a limited force, turns the object to the new
 * heading and moves it on. The velocity carries over between frames, and its direction is all that
 * steering changes.
 */
#include "core/visual/motion/SeekBehaviour.h"

#include "engine/Engine.h"

REGISTER_TYPE(SeekBehaviour, Component);

namespace {

Quat TurnUpTo(Vec3 heading) {
    // The axis vanishes when the heading points straight up or down. Any perpendicular axis then
    // serves for the half turn, so forward is used.
    const Vec3 axis = glm::cross(Axis::up, heading);
    return AngleAxis(AngleBetween(Axis::up, heading), Approximately(axis, Vec3(0)) ? Axis::forward : Normalized(axis));
}

}  // namespace

void SeekBehaviour::Describe(TypeBuilder<SeekBehaviour>& type) {
    type.Field("moveSpeed", &SeekBehaviour::moveSpeed)
        .Field("maxSteerForce", &SeekBehaviour::maxSteerForce)
        .Field("mass", &SeekBehaviour::mass)
        .Field("steerSmoothnessAmount", &SeekBehaviour::steerSmoothnessAmount);
}

void SeekBehaviour::OnStart() {
    targetPosition = Object().Position();
    currentVelocity = GetForwardDirection() * moveSpeed;
}

void SeekBehaviour::OnFrame() {
    const Vec3 desired = Normalized(targetPosition - Object().Position()) * moveSpeed;
    // Caps the length of the force: at speed 20 a full reversal asks for 40, and a limit of 20
    // halves it.
    const Vec3 force = MoveTowards(Vec3(0), desired - currentVelocity, maxSteerForce);
    const Vec3 steer = mass != 0 ? force / mass : force;
    // With a smoothness of 15 and a frame of 1/60 second, a quarter of the steering is applied.
    const Vec3 heading =
        Normalized(Lerp(currentVelocity, currentVelocity + steer, steerSmoothnessAmount * Time::Delta()));
    Object().SetRotation(TurnUpTo(heading));
    currentVelocity = heading * moveSpeed;
    Object().SetPosition(Object().Position() + currentVelocity * Time::Delta());
}

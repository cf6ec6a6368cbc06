/*
 * Each frame, turns the object a share of the remaining way to the target, so the turn slows as it
 * closes in. The share is lookSpeed times the frame's time.
 */
#include "core/visual/camera/CameraLook.h"

#include "engine/Engine.h"

REGISTER_TYPE(CameraLook, Component);

void CameraLook::Describe(TypeBuilder<CameraLook>& type) {
    type.Field("lookTarget", &CameraLook::lookTarget)
        .Field("zeroX", &CameraLook::zeroX)
        .Field("lookSpeed", &CameraLook::lookSpeed);
}

void CameraLook::OnFrame() {
    if (!lookTarget || suspendLook) return;
    Vec3 direction = lookTarget->Position() - Object().Position();
    // Without x the direction stays in the y-z plane, so a target off to the side does not turn
    // the object sideways.
    if (zeroX) direction.x = 0;
    Object().SetRotation(Slerp(Object().Rotation(), LookRotation(direction), lookSpeed * Time::Delta()));
}

/*
 * While the pointer is held, turns the movement since the last frame into pitch and yaw, clamped
 * around the starting angles, and eases the object's rotation toward the result. lastClick carries
 * the pointer from one frame to the next and is zeroed on release, so a new press never measures
 * from the old one.
 */
#include "core/visual/camera/TiltCamera.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

REGISTER_TYPE(TiltCamera, Component);

void TiltCamera::Describe(TypeBuilder<TiltCamera>& type) {
    type.Field("tiltSpeed", &TiltCamera::tiltSpeed)
        .Field("upwardRotationDegrees", &TiltCamera::upwardRotationDegrees)
        .Field("downwardRotationDegrees", &TiltCamera::downwardRotationDegrees)
        .Field("leftSideRotationDegrees", &TiltCamera::leftSideRotationDegrees)
        .Field("rightSideRotationDegrees", &TiltCamera::rightSideRotationDegrees);
}

void TiltCamera::OnFrame() {
    if (!Input::PointerHeld()) {
        lastClick = Vec2(0);
        return;
    }
    const Vec2 pointer = Input::PointerPosition();
    // The first frame of a press has no earlier point, so it counts as no drag.
    const Vec2 drag = lastClick == Vec2(0) ? Vec2(0) : pointer - lastClick;
    Vec3 angles = Object().EulerAngles();
    angles.x = Clamp(angles.x + drag.y, initialRotation.x - upwardRotationDegrees,
                     initialRotation.x + downwardRotationDegrees);
    angles.y = Clamp(angles.y - drag.x, initialRotation.y - leftSideRotationDegrees,
                     initialRotation.y + rightSideRotationDegrees);
    Object().SetRotation(Slerp(Object().Rotation(), FromEuler(angles), Time::Delta() * tiltSpeed));
    lastClick = pointer;
}

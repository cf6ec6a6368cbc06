/*
 * Copies the camera's x and y to the object each frame and keeps the object's z; with no camera at
 * the start, it disables itself.
 */
#include "core/visual/camera/CameraFollow.h"

#include "engine/Engine.h"

REGISTER_TYPE(CameraFollow, Component);

void CameraFollow::Describe(TypeBuilder<CameraFollow>& type) { type.Field("cam", &CameraFollow::cam); }

void CameraFollow::OnStart() {
    if (!cam) SetEnabled(false);
}

void CameraFollow::OnFrame() {
    if (cam) Object().SetPosition({Vec2(cam->Object().Position()), Object().Position().z});
}

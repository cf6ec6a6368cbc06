/*
 * Casts a ray from the camera through a point of the screen and returns the object whose collider
 * it hits. The result is null without a camera, or when nothing outside `ignoreLayerMask` lies
 * within the far plane.
 */
#include "engine/input/ScreenRaycaster.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(ScreenRaycaster, Component);

void ScreenRaycaster::Describe(TypeBuilder<ScreenRaycaster>& type) {
    type.Field("camera", &ScreenRaycaster::camera).Field("ignoreLayerMask", &ScreenRaycaster::ignoreLayerMask);
}

Ref<SceneObject> ScreenRaycaster::Pick(Vec2 screenPoint) const {
    const Ref<Camera> eye = camera ? camera : Camera::Main();
    if (!eye) return nullptr;
    const auto hit = Physics::Raycast(eye->RayThroughScreen(screenPoint), eye->farPlane, ~ignoreLayerMask);
    return hit ? Ref(hit->collider->Object()) : nullptr;
}

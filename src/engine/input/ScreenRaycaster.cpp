#include "engine/input/ScreenRaycaster.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(ScreenRaycaster, Component);

namespace {

Ref<SceneObject> PickThrough(const Ref<Camera>& camera, Vec2 screenPoint, LayerMask layers) {
    if (!camera) return nullptr;
    const auto hit = Physics::Raycast(camera->RayThroughScreen(screenPoint), camera->farPlane, layers);
    return hit ? Ref(hit->collider->Object()) : nullptr;
}

}  // namespace

void ScreenRaycaster::Describe(TypeBuilder<ScreenRaycaster>& type) {
    type.Field("camera", &ScreenRaycaster::camera).Field("ignoreLayerMask", &ScreenRaycaster::ignoreLayerMask);
}

Ref<SceneObject> ScreenRaycaster::PickWithMainCamera(Vec2 screenPoint) {
    const Ref<Camera> main = Camera::Main();
    return main ? PickThrough(main, screenPoint, main->layers) : nullptr;
}

Ref<SceneObject> ScreenRaycaster::Pick(Vec2 screenPoint) const {
    return PickThrough(camera ? camera : Camera::Main(), screenPoint, ~ignoreLayerMask);
}

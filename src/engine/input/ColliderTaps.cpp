/*
 * Turns a lone touch into a tap on an object in the world. The object is chosen when the touch
 * begins and kept until it ends; a second finger or a drag drops it.
 */
#include "engine/input/ColliderTaps.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/types/TypeInfo.h"

namespace {

constexpr char tapMessage[] = "OnMouseUpAsButton";

// Objects without the method do not block those behind them. The first hit that has it wins, so
// this relies on the hits coming nearest first.
Ref<SceneObject> NearestListenerAt(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    const Ray ray = camera->RayThroughScreen(screenPoint);
    for (const RaycastHit& hit : Physics::RaycastAll(ray, camera->farPlane, camera->layers)) {
        for (const Component* component : hit.collider->Object().ComponentsView()) {
            if (component->Type().FindMethod(tapMessage)) return hit.collider->Object();
        }
    }
    return nullptr;
}

}  // namespace

void ColliderTaps::Step() {
    if (Input::TouchCount() != 1) {
        pressed = nullptr;
        return;
    }
    const Touch& touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        pressed = touch.onWidget || touch.standIn ? nullptr : NearestListenerAt(touch.position);
    } else if (glm::distance(touch.position, touch.startPosition) > Input::DragThreshold()) {
        pressed = nullptr;
    } else if (touch.phase == TouchPhase::Ended && pressed) {
        // Cleared before the message goes out, so the receiver's code runs with no tap pending.
        // The release is not tested against the collider again.
        std::exchange(pressed, nullptr)->SendMessage(tapMessage);
    }
}

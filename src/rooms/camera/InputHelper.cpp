#include "rooms/camera/InputHelper.h"

#include "config/SceneConstants.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Pointer.h"

REGISTER_TYPE(InputHelper, Component);

void InputHelper::Describe(TypeBuilder<InputHelper>& type) { type.Field("blockInput", &InputHelper::blockInput); }

bool InputHelper::IsInputIntercepted() const { return blockInput || Pointer::IsOverWidget(); }

void InputHelper::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // A handler that throws ends the loop, so the touches after it get no message in this frame,
    // but the error is logged and goes no further.
    try {
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase != TouchPhase::Began || touch.standIn || touch.onWidget) continue;
            if (const auto hit = Physics::Raycast(camera->RayThroughScreen(touch.position))) {
                GameConstants::Messages::SendMouseDown(hit->collider->Object());
            }
        }
    } catch (const std::exception& failure) {
        Log::Error("An error occured while processing touches: {}", failure.what());
    }
}

/*
 * Turns raw touches into tap and swipe events and finds the collider under a screen point.
 * CheckInput has to be called regularly, as the InputManager does each frame, because it acts on
 * the phase a touch is in at that moment. `beginTimes` carries the time of each finger's press
 * over to its release.
 */
#include "ui/blocks/InputWrapper.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

Ref<InputWrapper> InputWrapper::Instance() { return WorldState<InputWrapper>(); }

Ref<Component> InputWrapper::GetInputComponent(const SceneObject& object) { return object.GetComponent<Collider>(); }

void InputWrapper::SetEnabled(const Ref<Component>& component, bool enabled) {
    // Accepts null, so the result of GetInputComponent can be passed on even for an object without
    // a collider.
    if (component) component->SetEnabled(enabled);
}

Ref<Component> InputWrapper::GetInputComponent(const Camera& camera, Vec2 screenPosition) {
    // The camera's own layers limit the ray, so what the camera doesn't show can't be hit through
    // it.
    const std::optional<RaycastHit> hit =
        Physics::Raycast(camera.RayThroughScreen(screenPosition), RAYCAST_DISTANCE, camera.layers);
    return hit ? hit->collider : nullptr;
}

void InputWrapper::CheckInput() {
    for (const Touch& touch : Input::Touches()) {
        // What a widget took, and the fingers that stand in for the wheel and keys, press nothing here.
        if (touch.onWidget || touch.standIn) continue;
        if (touch.phase == TouchPhase::Began) {
            beginTimes[touch.fingerId] = Time::Now();
            OnTapBegan.Raise(touch.position);
        } else if (touch.phase == TouchPhase::Ended) {
            // Raised for every release handled here, before the swipe test, so a swipe also sends
            // a tap's end.
            OnTapEnded.Raise(touch.position);
            const auto began = beginTimes.find(touch.fingerId);
            // A press held too long, or a finger whose press was never recorded, makes no swipe.
            if (began == beginTimes.end() || Time::Now() - began->second >= SWIPE_MAX_TIME) continue;
            const float travel = touch.position.x - touch.startPosition.x;
            // The least distance is a share of the screen's width. With a share of 0.1 and a width
            // of 1000, a travel of 100 is a swipe to the right, -100 one to the left, and 99
            // neither. Vertical movement isn't considered.
            const float least = SWIPE_MIN_SCREEN * static_cast<float>(Screen::Width());
            if (OnSwipeLeftRight.HasHandlers() && travel >= least) {
                OnSwipeLeftRight.Raise(touch.startPosition, touch.position);
            }
            if (OnSwipeRightLeft.HasHandlers() && travel <= -least) {
                OnSwipeRightLeft.Raise(touch.startPosition, touch.position);
            }
        }
    }
}

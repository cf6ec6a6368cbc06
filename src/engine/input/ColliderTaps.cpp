#include "engine/input/ColliderTaps.h"

#include "engine/input/Input.h"
#include "engine/input/ScreenRaycaster.h"

void ColliderTaps::Step() {
    if (Input::TouchCount() != 1) {
        pressed = nullptr;
        return;
    }
    const Touch& touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        pressed = touch.onWidget || touch.standIn ? nullptr : ScreenRaycaster::PickWithMainCamera(touch.position);
    } else if (glm::distance(touch.position, touch.startPosition) > Input::DragThreshold()) {
        pressed = nullptr;
    } else if (touch.phase == TouchPhase::Ended && pressed) {
        std::exchange(pressed, nullptr)->SendMessage("OnMouseUpAsButton");
    }
}

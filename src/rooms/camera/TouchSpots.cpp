/*
 * Turns touches or held mouse buttons into a list of spots, and the movement of a lone one into
 * steps. `Track` has to run before `TakeDragStep` in a frame, since it updates the positions and
 * the drag flags that the step depends on.
 */
#include "rooms/camera/TouchSpots.h"

#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "rooms/camera/InputHelper.h"

namespace {

// A count and not a flag, so that holds can overlap: the camera is free again when the last one is
// gone.
struct PanHolds {
    int count = 0;
};

}  // namespace

CameraPanHold::CameraPanHold() : Hold((++WorldState<PanHolds>().count, [] { --WorldState<PanHolds>().count; })) {}

bool CameraPanHold::IsHeld() { return WorldState<PanHolds>().count > 0; }

bool TouchSpots::Track(const DragTest& test) {
    if (CameraPanHold::IsHeld()) {
        // A finger still down when the hold ends starts as a new spot, without the drag it had
        // built up. Intercepted input below leaves the spots as they are.
        Forget();
        return false;
    }
    if (InputHelper::Instance()->IsInputIntercepted()) return false;

    const std::span<const Touch> touches = Input::Touches();
    const bool isRightHeld = Input::PointerHeld(MouseButton::Right);
    if (!touches.empty()) {
        for (std::size_t i = 0; i < touches.size(); ++i) Follow(i, touches[i].position, test);
        // `Follow` has already added the new fingers, so this only cuts off the spots of those
        // that were lifted.
        spots.resize(touches.size());
    } else if (Input::PointerHeld() || isRightHeld) {
        Follow(0, Input::PointerPosition(), test);
        // The right button counts as a second finger at the same place, and that spot stays until
        // both buttons are up. With two spots no drag step is given.
        if (isRightHeld || spots.size() > 1) Follow(1, Input::PointerPosition(), test);
    } else {
        Forget();
    }
    // The finger left over from a pinch does not pan: the flag falls only when all touches are
    // gone.
    if (touches.empty()) GameManager::Instance()->isPinching = false;
    return true;
}

std::optional<Vec2> TouchSpots::TakeDragStep() {
    if (spots.size() != 1 || !IsDragging() || GameManager::Instance()->isPinching) return std::nullopt;
    // The first call only stores the position. From (100, 200) to (104, 199) the next one gives
    // (4, -1).
    const std::optional<Vec2> before = std::exchange(lastPosition, spots.front().currentPos);
    if (!before) return std::nullopt;
    return *lastPosition - *before;
}

void TouchSpots::Follow(std::size_t index, Vec2 position, const DragTest& test) {
    if (index == spots.size()) {
        spots.push_back({.initialPos = position, .currentPos = position});
        return;
    }
    spots[index].currentPos = position;
    test(spots[index]);
}

void TouchSpots::Forget() {
    spots.clear();
    lastPosition.reset();
}

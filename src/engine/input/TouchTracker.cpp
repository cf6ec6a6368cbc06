/*
 * Keeps one touch for each source and moves its phase on as reports come in. `BeginFrame` has to
 * come first in a frame; `Press`, `Lift` and `CancelAll` then change phases. An ended touch stays
 * listed until the next `BeginFrame`, so that readers can see it end. `touches` and `sources`
 * share their indexes and must grow and shrink together.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

void TouchTracker::BeginFrame(float seconds) {
    frameSeconds = seconds;
    // Runs backwards, so that erasing an entry does not shift those still to be visited.
    for (int index = static_cast<int>(touches.size()) - 1; index >= 0; --index) {
        if (!touches[index].IsDown()) {
            touches.erase(touches.begin() + index);
            sources.erase(sources.begin() + index);
        }
    }
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.deltaTime = seconds;
    }
}

bool TouchTracker::ChangedPhase(int source) const {
    const int index = Find(source);
    return index >= 0 && (touches[index].phase == TouchPhase::Began || !touches[index].IsDown());
}

bool TouchTracker::IsDown(int source) const {
    const int index = Find(source);
    return index >= 0 && touches[index].IsDown();
}

bool TouchTracker::HasNewTouch() const { return std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0; }

void TouchTracker::Press(int source, Vec2 position, bool standIn) {
    const int index = Find(source);
    if (index < 0) {
        touches.push_back({.fingerId = FreeFingerId(),
                           .position = position,
                           .startPosition = position,
                           .deltaTime = frameSeconds,
                           .standIn = standIn});
        sources.push_back(source);
        return;
    }

    Touch& touch = touches[index];
    // A source that lifted in this frame cannot press again until `BeginFrame` has dropped its old
    // touch.
    if (!touch.IsDown() || position == touch.position) {
        return;
    }
    // Adds up, as a source may move more than once in a frame: from 10 to 14 to 20 makes 10.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    // A touch that moves in its first frame stays `Began`, or its start would be missed.
    if (touch.phase == TouchPhase::Stationary) {
        touch.phase = TouchPhase::Moved;
    }
}

void TouchTracker::Lift(int source) {
    if (IsDown(source)) {
        touches[Find(source)].phase = TouchPhase::Ended;
    }
}

void TouchTracker::CancelAll() {
    for (Touch& touch : touches) {
        if (touch.IsDown()) {
            touch.phase = TouchPhase::Cancelled;
        }
    }
}

int TouchTracker::Find(int source) const {
    const auto found = std::ranges::find(sources, source);
    return found == sources.end() ? -1 : static_cast<int>(found - sources.begin());
}

// Ended touches hold their number until they are dropped. With 0 and 2 taken, the next finger gets
// 1.
int TouchTracker::FreeFingerId() const {
    int id = 0;
    while (std::ranges::find(touches, id, &Touch::fingerId) != touches.end()) {
        ++id;
    }
    return id;
}

/*
 * Takes each enabled recogniser through one gesture at a time. `StepAll` hands out the frame's
 * touches, `OwnTouches` claims the fingers that begin free, and once the required number is down
 * the subclass's `OnRecognize` decides the next state in each frame. A recognised or failed
 * gesture keeps its state until the claimed fingers have lifted; only then can another begin.
 */
#include "engine/input/Recognizer.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenRaycaster.h"
#include "engine/widgets/Pointer.h"

REGISTER_TYPE(Recognizer, Component);

namespace {

using enum GestureRecognitionState;

struct EnabledRecognizers {
    std::vector<Ref<Recognizer>> all;
};

}  // namespace

void Recognizer::Describe(TypeBuilder<Recognizer>& type) {
    type.Field("requiredFingerCount", &Recognizer::requiredFingerCount)
        .Field("throughWidgets", &Recognizer::throughWidgets);
}

void Recognizer::StepAll() {
    if (Input::Touches().empty()) return;
    // Walks a copy of the list, because a gesture's handler may enable or disable recognisers and
    // so change the original.
    for (const Ref<Recognizer>& recognizer : std::vector(WorldState<EnabledRecognizers>().all)) {
        if (!recognizer || !recognizer->IsActiveAndEnabled()) continue;
        Guarded("a gesture", recognizer.Get(), [&] { recognizer->Step(); });
    }
}

void Recognizer::OnEnable() { WorldState<EnabledRecognizers>().all.emplace_back(this); }

void Recognizer::OnDisable() {
    std::erase(WorldState<EnabledRecognizers>().all, Ref(this));
    fingerIds.clear();
    current = {};
}

Vec2 Recognizer::AveragePosition(std::span<const Touch> touches) {
    // Dividing inside the loop leaves an empty span at 0 without a division by zero.
    Vec2 average{0};
    for (const Touch& touch : touches) average += touch.position / static_cast<float>(touches.size());
    return average;
}

float Recognizer::AverageDistanceFromStart(std::span<const Touch> touches) {
    float average = 0;
    for (const Touch& touch : touches) {
        average += glm::distance(touch.position, touch.startPosition) / static_cast<float>(touches.size());
    }
    return average;
}

void Recognizer::Step() {
    // Asked in every state, since it also keeps `fingerIds` up to date: after a failure the lifts
    // must still be noticed, or the recogniser would never be ready again.
    const std::vector<Touch> touches = OwnTouches();
    if (current.state == Watching || current.state == InProgress) {
        Continue(touches);
    } else if (current.state == Ready && HasRequiredFingers(touches) && std::ranges::all_of(touches, &Touch::IsDown)) {
        // Fingers may land in different frames: with two required, the first leaves the state at
        // `Ready` and the second begins the gesture.
        Begin(touches);
    }
    if (fingerIds.empty()) current = {};
}

std::vector<Touch> Recognizer::OwnTouches() {
    std::vector<Touch> own;
    for (const Touch& touch : Input::Touches()) {
        const bool isFree = (!touch.onWidget || (throughWidgets && Pointer::LandedWithin(touch, Object()))) &&
                            (acceptsStandIns || !touch.standIn);
        // A finger can be claimed only in the frame it begins. In the frame it lifts it is still
        // returned, and then its id is dropped, as a later finger may get the same number.
        if (touch.phase == TouchPhase::Began && isFree) fingerIds.push_back(touch.fingerId);
        if (std::ranges::count(fingerIds, touch.fingerId) == 0) continue;
        own.push_back(touch);
        if (!touch.IsDown()) std::erase(fingerIds, touch.fingerId);
    }
    return own;
}

void Recognizer::Begin(const std::vector<Touch>& touches) {
    const Vec2 position = AveragePosition(touches);
    current = {.state = Watching, .startPosition = position, .position = position, .fingers = touches};
    current.startSelection = Pick(position);
    hasRaised = false;
    OnBegin(current, touches);
}

void Recognizer::Continue(const std::vector<Touch>& touches) {
    if (HasRequiredFingers(touches)) {
        // With a finger more or fewer, the average would jump though nothing moved, so the
        // position then stays as it was.
        current.deltaMove = AveragePosition(touches) - current.position;
        current.position += current.deltaMove;
        current.fingers = touches;
    }
    current.elapsed += Time::UnscaledDelta();

    std::vector<Touch> stillDown = touches;
    std::erase_if(stillDown, [](const Touch& touch) { return !touch.IsDown(); });
    const bool isCancelled = std::ranges::count(touches, TouchPhase::Cancelled, &Touch::phase) > 0;
    // A cancelled finger fails a gesture that has reported nothing yet. One that has raised an
    // event goes on to `OnRecognize`, so that its listeners can still be told of the end.
    const GestureRecognitionState next = isCancelled && !hasRaised ? Failed : OnRecognize(current, stillDown);

    // A handler may have switched this recogniser off, which forgets the gesture.
    if (current.state == Ready) return;
    current.state = next;
    if (next == Recognized) Raise(Recognized);
}

void Recognizer::Raise(GestureRecognitionState state) {
    current.state = state;
    current.isStart = !std::exchange(hasRaised, true);
    current.selection = Pick(current.position);
    // Handlers get a copy, because one that disables this recogniser resets `current` during the
    // call.
    OnGesture.Raise(Gesture(current));
}

Ref<SceneObject> Recognizer::Pick(Vec2 position) const {
    const Ref<ScreenRaycaster> raycaster = GetComponent<ScreenRaycaster>();
    return raycaster ? raycaster->Pick(position) : nullptr;
}

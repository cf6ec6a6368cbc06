/*
 * Decides after each frame what has become of a tap, drag, long press or pinch. `OnRecognize` gets
 * just the fingers still down, so too few of them means that some have lifted. Drag and pinch
 * raise events along the way, while tap and long press report only by answering `Recognized`.
 */
#include "engine/input/Recognizers.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

REGISTER_TYPE(TapRecognizer, Recognizer);
REGISTER_TYPE(DragRecognizer, Recognizer);
REGISTER_TYPE(LongPressRecognizer, Recognizer);
REGISTER_TYPE(PinchRecognizer, Recognizer);

namespace {

using enum GestureRecognitionState;

bool HasStrayed(const Gesture& gesture) { return glm::length(gesture.TotalMove()) > Input::DragThreshold(); }

/// In design pixels, so that a pinch zooms alike on every screen.
float GapBetween(std::span<const Touch> touches) {
    return glm::distance(touches.front().position, touches.back().position) * Screen::designHeight / Screen::Size().y;
}

}  // namespace

GestureRecognitionState TapRecognizer::OnRecognize(Gesture& gesture, std::span<const Touch> touches) {
    // Too many fingers fail the tap, but too few do not: those of a tap with several may lift in
    // different frames.
    if (HasStrayed(gesture) || std::ssize(touches) > requiredFingerCount) return Failed;
    return touches.empty() ? Recognized : Watching;
}

GestureRecognitionState DragRecognizer::OnRecognize(Gesture& gesture, std::span<const Touch> touches) {
    // A flick may stray and lift within one frame; it is a drag all the same.
    const bool isDragging = gesture.state == InProgress || HasStrayed(gesture);
    // An additional finger ends a drag just as a lift does.
    if (!HasRequiredFingers(touches)) return isDragging ? Recognized : Failed;
    if (!isDragging) return Watching;
    if (gesture.deltaMove != Vec2(0)) RaiseEvent();
    return InProgress;
}

void LongPressRecognizer::Describe(TypeBuilder<LongPressRecognizer>& type) {
    type.Field("duration", &LongPressRecognizer::duration);
}

// Recognised while the finger is still down; its later lift raises nothing more.
GestureRecognitionState LongPressRecognizer::OnRecognize(Gesture& gesture, std::span<const Touch> touches) {
    if (HasStrayed(gesture) || !HasRequiredFingers(touches)) return Failed;
    return gesture.elapsed >= duration ? Recognized : Watching;
}

PinchRecognizer::PinchRecognizer() {
    requiredFingerCount = 2;
    acceptsStandIns = true;
}

void PinchRecognizer::OnBegin(Gesture&, std::span<const Touch> touches) { gap = GapBetween(touches); }

GestureRecognitionState PinchRecognizer::OnRecognize(Gesture& gesture, std::span<const Touch> touches) {
    // Cleared first, so that the event for the lift does not repeat the last change.
    gesture.delta = 0;
    if (!HasRequiredFingers(touches)) return gesture.state == InProgress ? Recognized : Failed;

    // `gap` takes the new value and `gapBefore` the old: from 300 to 330 gives a `delta` of 30. An
    // unchanged gap raises nothing and keeps the state.
    const float gapBefore = std::exchange(gap, GapBetween(touches));
    if (gap == gapBefore) return gesture.state;
    gesture.delta = gap - gapBefore;
    RaiseEvent();
    return InProgress;
}

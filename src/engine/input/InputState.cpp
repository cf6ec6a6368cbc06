/*
 * Spreads the queued reports of the devices over frames, so that none of them hides another.
 * BeginFrame clears what lasts one frame, then applies reports in order until an Apply returns
 * false, which means that the report must wait for the next frame. The left mouse button is
 * treated as a finger, so taps and drags follow one path whichever device they come from.
 */
#include "engine/input/InputState.h"

#include "engine/base/Screen.h"

namespace {
constexpr int mouseSource = -1;
}  // namespace

void InputState::BeginFrame(float seconds) {
    touches.BeginFrame(seconds);
    keys.BeginFrame();
    buttons.BeginFrame();
    wheelNotches = 0;
    typed.clear();

    // A key pressed and released between two frames is seen down in this one and up in the next.
    // The refused report stays at the front and holds back all behind it, which keeps their order.
    const auto apply = [this](const auto& report) { return Apply(report); };
    while (!reports.empty() && std::visit(apply, reports.front())) reports.pop_front();

    // The pinch reads the pointer, so the pointer is settled first.
    FollowFirstFinger();
    pinch.Step(touches, pointer, seconds);
    HoldCornerFingers(touches, FingersByKey(), Screen::Size());
}

bool InputState::Apply(const MouseMove& move) {
    // A move waits while the press or lift before it is still news, so each is seen where it
    // happened.
    if (touches.ChangedPhase(mouseSource)) return false;
    pointer = move.position;
    if (touches.IsDown(mouseSource)) touches.Press(mouseSource, pointer);
    return true;
}

bool InputState::Apply(const MouseClick& click) {
    if (click.button == MouseButton::Left) return Apply(FingerChange{mouseSource, pointer, click.down});
    if (buttons.Changed(click.button)) return false;
    buttons.Set(click.button, click.down);
    return true;
}

bool InputState::Apply(const WheelTurn& turn) {
    wheelNotches += turn.notches;
    return true;
}

bool InputState::Apply(const KeyChange& change) {
    if (keys.Changed(change.key)) return false;
    keys.Set(change.key, change.down);
    return true;
}

bool InputState::Apply(const FingerChange& change) {
    if (touches.ChangedPhase(change.id)) return false;
    // A lift first moves the finger to where it left the screen. One for a finger that is not down
    // must not press, or it would begin a touch.
    if (change.down || touches.IsDown(change.id)) touches.Press(change.id, change.position);
    if (!change.down) touches.Lift(change.id);
    return true;
}

bool InputState::Apply(const TextEntry& entry) {
    typed += entry.text;
    return true;
}

bool InputState::Apply(const FocusLoss&) {
    // A touch is seen beginning before it is cancelled, so that the widget under it can claim it.
    if (touches.HasNewTouch()) return false;
    touches.CancelAll();
    pinch.Cancel();
    // Forgotten rather than released: a held Escape must not count as the back button.
    keys = {};
    // The left button needs no such line: FollowFirstFinger sets it from the touches.
    buttons.Set(MouseButton::Right, false);
    return true;
}

void InputState::FollowFirstFinger() {
    const std::span<Touch> all = touches.Touches();
    const auto first = std::ranges::find(all, false, &Touch::standIn);
    // With no real finger on the screen the pointer stays where it was.
    if (first != all.end()) pointer = first->position;
    buttons.Set(MouseButton::Left, first != all.end() && first->IsDown());
}

// The highest digit held wins; with none of the three held there are no such fingers.
int InputState::FingersByKey() const {
    if (keys.IsHeld(Key::Digit4)) return 4;
    if (keys.IsHeld(Key::Digit3)) return 3;
    return keys.IsHeld(Key::Digit2) ? 2 : 0;
}

/*
 * Each function packs its arguments into a report and appends it to the queue of the world's
 * `InputState`. Nothing is applied here: the reports wait, in the order they came, for
 * `InputState::BeginFrame`.
 */
#include "engine/input/RawInput.h"

#include "engine/base/WorldState.h"
#include "engine/input/InputState.h"

namespace {
void Add(const InputState::Report& report) { WorldState<InputState>().Add(report); }
}  // namespace

void RawInput::MoveMouse(Vec2 position) { Add(InputState::MouseMove{position}); }

void RawInput::SetMouseButton(MouseButton button, bool down) { Add(InputState::MouseClick{button, down}); }

void RawInput::TurnWheel(float notches) { Add(InputState::WheelTurn{notches}); }

void RawInput::SetKey(Key key, bool down) { Add(InputState::KeyChange{key, down}); }

// The report may outlive the caller's view, so it holds a copy.
void RawInput::TypeText(std::string_view text) { Add(InputState::TextEntry{std::string(text)}); }

void RawInput::SetFinger(int id, Vec2 position, bool down) { Add(InputState::FingerChange{id, position, down}); }

void RawInput::ReleaseAll() { Add(InputState::FocusLoss{}); }

#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/input/Key.h"

/// Where a window or a test reports what the devices do; `Input` shows it from the next frame on.
/// Positions are pixels from the bottom left of the screen.
namespace RawInput {

void MoveMouse(Vec2 position);
void SetMouseButton(MouseButton button, bool down);
/// Positive notches turn away from the player: zoom in, scroll up.
void TurnWheel(float notches);
void SetKey(Key key, bool down);
/// Text that the keyboard typed, in UTF-8, as a text field takes it.
void TypeText(std::string_view text);
/// Puts down, moves or lifts the finger that the device calls `id`, which is not negative.
void SetFinger(int id, Vec2 position, bool down);
/// Cancels whatever is held, for when the window loses the focus and will miss the releases.
void ReleaseAll();

}  // namespace RawInput

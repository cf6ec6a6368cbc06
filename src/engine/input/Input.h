#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

/// What the player is doing in this frame. Positions are pixels from the bottom left.
namespace Input {

/// Oldest first. A touch is listed from the frame it begins to the frame it ends, both included.
std::span<const Touch> Touches();
int TouchCount();
/// Throws when there is no such touch.
const Touch& GetTouch(int index);

/// The pointer is the mouse or the first finger; it stays where it was last seen.
Vec2 PointerPosition();
bool PointerHeld(MouseButton button = MouseButton::Left);
bool PointerPressed(MouseButton button = MouseButton::Left);
bool PointerReleased(MouseButton button = MouseButton::Left);
float WheelNotches();

bool KeyHeld(Key key);
bool KeyPressed(Key key);
bool KeyReleased(Key key);
/// What the keyboard typed in this frame, in UTF-8.
const std::string& TypedText();
/// True for one frame after the device's back button; on a desktop, after Escape is released, unless a developer
/// window was being typed in.
bool BackPressed();

/// "Horizontal" and "Vertical" (arrow keys, -1 to 1); "Fire1" (control) and "Fire2" (alt).
float Axis(std::string_view name);
/// In g. A device with no sensor lies level.
Vec3 Acceleration();

/// How far a finger may stray before its press becomes a drag, in pixels of this screen.
float DragThreshold();

}  // namespace Input

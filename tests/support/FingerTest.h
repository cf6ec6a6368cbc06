#pragma once

#include "engine/input/RawInput.h"
#include "support/WorldTest.h"

/// A world that is touched with the mouse, a frame for each step.
class FingerTest : public WorldTest {
protected:
    void Press(Vec2 point) {
        RawInput::MoveMouse(point);
        RawInput::SetMouseButton(MouseButton::Left, true);
        Step();
    }
    void MoveTo(Vec2 point) {
        RawInput::MoveMouse(point);
        Step();
    }
    void Release() {
        RawInput::SetMouseButton(MouseButton::Left, false);
        Step();
    }
    void Tap(Vec2 point) {
        Press(point);
        Release();
    }
};

#pragma once

#include "engine/base/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen in this frame, in pixels from the bottom left.
struct Touch {
    /// The lowest number that was free when the finger came down, so a lone finger is always 0.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 startPosition{};
    Vec2 deltaPosition{};
    float deltaTime = 0;
    float pressure = 1;
    /// A widget took this touch when it began; the world should leave it alone.
    bool onWidget = false;
    /// Made up for the wheel or a digit key: it counts as a finger but must not press anything.
    bool standIn = false;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

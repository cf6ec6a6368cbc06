#pragma once

#include <span>
#include <vector>

#include "engine/input/Touch.h"

/// Turns reports of where fingers are into touches with phases.
class TouchTracker {
public:
    /// Drops the touches that ended in the last frame and stills the others.
    void BeginFrame(float seconds);

    /// A touch has one phase a frame, so after a press or a lift its source must wait for the next.
    bool ChangedPhase(int source) const;
    bool IsDown(int source) const;
    /// Some touch began in this frame.
    bool HasNewTouch() const;

    /// Begins the touch of `source`, or moves it.
    void Press(int source, Vec2 position, bool standIn = false);
    void Lift(int source);
    void CancelAll();

    std::span<Touch> Touches() { return touches; }

private:
    /// The index of the source's touch, or -1.
    int Find(int source) const;
    int FreeFingerId() const;

    std::vector<Touch> touches;
    std::vector<int> sources;  // parallel to `touches`
    float frameSeconds = 0;
};

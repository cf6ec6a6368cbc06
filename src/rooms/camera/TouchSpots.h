#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/utilities/Hold.h"
#include "engine/base/Math.h"

/// One finger or mouse button that is held, in screen pixels.
struct TouchSpot {
    Vec2 initialPos{0};
    Vec2 currentPos{0};
    bool isDragging = false;
    bool isPanning = false;
    float drag = 0;
};

/// Keeps the fingers from the room's camera: the editor holds it for as long as an item is open.
struct CameraPanHold : Hold {
    CameraPanHold();

    static bool IsHeld();
};

/// The fingers that a pan controller follows, for as long as neither the editor nor the interface has them.
class TouchSpots {
public:
    using DragTest = std::function<void(TouchSpot&)>;

    /// Reads this frame's input, and runs `test` on every spot that was there before. False when the input is not the
    /// camera's.
    bool Track(const DragTest& test);
    /// How far a lone dragging finger has come since the last call; nothing in its first frame, or during a pinch.
    std::optional<Vec2> TakeDragStep();

    bool IsEmpty() const { return spots.empty(); }
    bool IsDragging() const { return std::ranges::any_of(spots, &TouchSpot::isDragging); }
    bool IsPanning() const { return std::ranges::any_of(spots, &TouchSpot::isPanning); }

private:
    void Follow(std::size_t index, Vec2 position, const DragTest& test);
    void Forget();

    std::vector<TouchSpot> spots;
    std::optional<Vec2> lastPosition;
};

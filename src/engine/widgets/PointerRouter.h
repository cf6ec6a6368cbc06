#pragma once

#include <span>

#include "engine/input/Touch.h"
#include "engine/widgets/Pointer.h"

/// Turns touches into the widgets' press and drag events. One finger works the widgets at a time, so that two buttons
/// are never pressed at once.
class PointerRouter {
public:
    /// Marks the touches that begin on a widget.
    void Route(std::span<Touch> touches);
    /// Answers whether a widget lies there, and so keeps the turn from the world.
    bool RouteWheel(Vec2 position, float notches);
    /// The widget that the finger came down on, for as long as it is listed; empty when it came down on none.
    Ref<Widget> LandedOn(int fingerId) const;

private:
    void Press(const Widget& widget, const Touch& touch);
    void Move(const PointerEvent& event);
    void BeginDrag(const PointerEvent& event);
    void Release(const PointerEvent& event, bool isCancelled);

    struct Landing {
        int fingerId;
        Ref<Widget> widget;
    };

    std::vector<Landing> landings;
    std::optional<int> fingerId;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool isWithin = false;
    bool isDragging = false;
};

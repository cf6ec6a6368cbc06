#pragma once

#include "engine/input/Touch.h"
#include "engine/widgets/Widget.h"

/// A finger on a widget, in pixels from the bottom left of the screen.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};
};

/// For a component that wants the presses on its object's widget and on those below it that nothing nearer wants.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every `OnPointerDown`: when the finger lifts, or earlier when a drag elsewhere takes it over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The finger lifted where it pressed, and did not drag anything.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    /// The pressing finger came back, or left.
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    /// False lets the presses pass on to the handlers above, as a mere display does.
    virtual bool TakesPointer() const { return true; }

protected:
    ~PressHandler() = default;
};

/// The same for drags and for the mouse wheel.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// Answers whether it used the turn; if not, the next handler above is asked.
    virtual bool OnWheel(float /*notches*/) { return false; }
    virtual bool TakesPointer() const { return true; }

protected:
    ~DragHandler() = default;
};

namespace Pointer {

/// The widgets that block touches at a point of the screen, the one in front first.
std::vector<Ref<Widget>> WidgetsAt(Vec2 screenPoint);
/// The one that a touch there would land on, if any.
Ref<Widget> WidgetAt(Vec2 screenPoint);
/// The object whose handlers a press there would reach, if any.
Ref<SceneObject> PressTargetAt(Vec2 screenPoint);
/// The finger is on the screen, and began on a widget or is over one now.
bool IsOverWidget(int fingerId = 0);
/// The widget that the touch came down on, while the touch lasts; empty when it came down on none.
Ref<Widget> LandedOn(const Touch& touch);
/// The touch came down on a widget of that object or of one below it, and so is the object's own. A touch that a
/// popup or a button in front took is not.
bool LandedWithin(const Touch& touch, const SceneObject& object);

}  // namespace Pointer

/// The object itself, or the nearest one above it, that has an enabled handler of that kind.
template <class Handler>
Ref<SceneObject> NearestHandler(Ref<SceneObject> object) {
    const auto takes = [](const SceneObject& candidate) {
        const Handler* handler = EnabledComponent<Handler>(candidate);
        return handler && handler->TakesPointer();
    };
    while (object && !takes(*object)) object = object->Parent();
    return object;
}

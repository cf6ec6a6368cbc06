/*
 * Finds the widgets under a screen point by walking the object trees afresh for each question.
 * `WidgetsAt` updates the canvases, then searches them from front to back, and the other questions
 * about a point build on its first hit. What a touch came down on is read from the world's
 * `PointerRouter` instead, so the answer holds when the widget has since moved from under the
 * finger.
 */
#include "engine/widgets/Pointer.h"

#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/PointerRouter.h"

namespace {

bool LetsTouchesThrough(const SceneObject& object) {
    const CanvasGroup* group = EnabledComponent<CanvasGroup>(object);
    return group && !group->blocksTouches;
}

// Looks at the objects above the canvas, which the walk down from it never meets; a group on the
// canvas object itself is left to `CollectHits`.
bool IsTouchable(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.GetCamera();
    if (camera && !camera->IsActiveAndEnabled()) return false;
    for (Ref<SceneObject> above = canvas.Object().Parent(); above; above = above->Parent()) {
        if (LetsTouchesThrough(*above)) return false;
    }
    return true;
}

// An enabled control takes touches even when its widget is disabled or has `blocksTouches` off.
bool TakesTouches(const Widget& widget) {
    const Control* control = EnabledComponent<Control>(widget.Object());
    return control || (widget.IsEnabled() && widget.blocksTouches);
}

/// In the reverse of the order in which they are drawn.
void CollectHits(const SceneObject& object, Vec2 point, std::vector<Ref<Widget>>& hits) {
    if (LetsTouchesThrough(object)) return;
    const Ref<Widget> widget = object.GetComponent<Widget>();
    // A point outside a clipping widget rules out everything below it too, since those parts are
    // not visible there.
    if (widget && widget->clips && !widget->ContainsScreenPoint(point)) return;

    const auto& children = object.ChildrenView();
    // The last child is drawn on top, so it is asked first, and the object itself comes after all
    // its children.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Canvas::IsDrawnWithParent(**child)) CollectHits(**child, point, hits);
    }
    if (widget && TakesTouches(*widget) && widget->ContainsScreenPoint(point)) hits.push_back(widget);
}

}  // namespace

std::vector<Ref<Widget>> Pointer::WidgetsAt(Vec2 screenPoint) {
    Canvas::UpdateAll();
    std::vector<Ref<Widget>> hits;
    for (const Ref<Canvas>& canvas : Canvas::FrontToBack()) {
        if (IsTouchable(*canvas)) CollectHits(canvas->Object(), screenPoint, hits);
    }
    return hits;
}

Ref<Widget> Pointer::WidgetAt(Vec2 screenPoint) {
    const std::vector<Ref<Widget>> hits = WidgetsAt(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

Ref<SceneObject> Pointer::PressTargetAt(Vec2 screenPoint) {
    const Ref<Widget> widget = WidgetAt(screenPoint);
    return widget ? NearestHandler<PressHandler>(widget->Object()) : nullptr;
}

bool Pointer::IsOverWidget(int fingerId) {
    const std::span<const Touch> touches = Input::Touches();
    const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
    if (touch == touches.end() || touch->standIn) return false;
    return touch->onWidget || WidgetAt(touch->position);
}

Ref<Widget> Pointer::LandedOn(const Touch& touch) {
    return touch.onWidget ? WorldState<PointerRouter>().LandedOn(touch.fingerId) : nullptr;
}

bool Pointer::LandedWithin(const Touch& touch, const SceneObject& object) {
    const Ref<Widget> widget = LandedOn(touch);
    for (Ref<SceneObject> at = widget ? Ref<SceneObject>(&widget->Object()) : nullptr; at; at = at->Parent()) {
        if (at.Get() == &object) return true;
    }
    return false;
}

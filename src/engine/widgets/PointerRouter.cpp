/*
 * Follows one finger from press to release and turns its touches into hooks on the nearest press
 * and drag handlers. `Route` hands a beginning touch to `Press` and later ones to `Move` and
 * `Release`, which share the state that `Press` set up. Landings are kept apart from that: each
 * finger that comes down on a widget gets one, even while another finger is at work.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/base/Guarded.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/input/Input.h"

namespace {

// Every active handler of that kind on the object gets the event, not just the one by which the
// object was found. The target is held by value, so a hook that changes the router's members does
// not change it here.
template <class Handler>
void Send(Ref<SceneObject> target, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (!target) return;
    for (const Ref<Component>& component : target->Components()) {
        Handler* handler = TrackedCast<Handler>(component.Get());
        if (!handler || !component->IsActiveAndEnabled()) continue;
        Guarded("a pointer event", component.Get(), [&] { (handler->*hook)(event); });
    }
}

PointerEvent EventOf(const Touch& touch) { return {touch.position, touch.startPosition, touch.deltaPosition}; }

}  // namespace

void PointerRouter::Route(std::span<Touch> touches) {
    // A finger that has lifted is still listed in that frame, so its landing outlasts the release
    // and goes once the list drops the finger.
    std::erase_if(landings, [&](const Landing& landing) {
        return std::ranges::find(touches, landing.fingerId, &Touch::fingerId) == touches.end();
    });
    for (Touch& touch : touches) {
        if (touch.standIn) continue;
        if (touch.phase == TouchPhase::Began && ImmediateGui::IsOverWindow(touch.position)) {
            // A developer window lies over the game: the touch is its, and neither widgets nor the world see it.
            touch.onWidget = true;
        } else if (touch.phase == TouchPhase::Began) {
            const Ref<Widget> widget = Pointer::WidgetAt(touch.position);
            touch.onWidget = static_cast<bool>(widget);
            // A finger id can come back without a gap in the list; its old landing must not answer
            // for the new touch.
            std::erase_if(landings, [&](const Landing& landing) { return landing.fingerId == touch.fingerId; });
            if (widget) landings.push_back({touch.fingerId, widget});
            // While one finger is at work, a second gets its landing but no events.
            if (widget && !fingerId) Press(*widget, touch);
        } else if (touch.fingerId == fingerId) {
            // The last movement is told before the release, so a finger that strays and lifts in
            // one frame still begins and ends its drag.
            if (touch.deltaPosition != Vec2(0)) Move(EventOf(touch));
            if (!touch.IsDown()) Release(EventOf(touch), touch.phase == TouchPhase::Cancelled);
        }
    }
}

Ref<Widget> PointerRouter::LandedOn(int finger) const {
    const auto landing = std::ranges::find(landings, finger, &Landing::fingerId);
    return landing == landings.end() ? nullptr : landing->widget;
}

bool PointerRouter::RouteWheel(Vec2 position, float notches) {
    const Ref<Widget> widget = Pointer::WidgetAt(position);
    if (!widget) return false;
    for (Ref<SceneObject> object = widget->Object(); object; object = object->Parent()) {
        DragHandler* handler = EnabledComponent<DragHandler>(*object);
        // The turn climbs until a handler uses it. If none does, it is still kept from the world,
        // because a widget lies there.
        if (handler && handler->OnWheel(notches)) break;
    }
    return true;
}

void PointerRouter::Press(const Widget& widget, const Touch& touch) {
    fingerId = touch.fingerId;
    pressed = NearestHandler<PressHandler>(widget.Object());
    dragged = NearestHandler<DragHandler>(widget.Object());
    isWithin = true;
    isDragging = false;
    Send(pressed, &PressHandler::OnPointerDown, EventOf(touch));
}

void PointerRouter::Move(const PointerEvent& event) {
    // The hook is sent when the answer flips, so enter and exit alternate, starting with an exit,
    // as the press itself counts as within.
    if (pressed && isWithin != (Pointer::PressTargetAt(event.position) == pressed)) {
        isWithin = !isWithin;
        Send(pressed, isWithin ? &PressHandler::OnPointerEnter : &PressHandler::OnPointerExit, event);
    }
    // Measured from where the finger pressed, not from the last frame, so slow movements add up.
    // Once begun, a drag goes on even if the finger returns.
    const bool hasStrayed = glm::distance(event.position, event.pressPosition) > Input::DragThreshold();
    if (dragged && !isDragging && hasStrayed) BeginDrag(event);
    if (isDragging) Send(dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::BeginDrag(const PointerEvent& event) {
    isDragging = true;
    // A drag that belongs to another object ends the press there without a click. Clearing
    // `pressed` keeps `Release` from sending a second `OnPointerUp`. An object that handles both
    // keeps its press.
    if (pressed != dragged) Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
    Send(dragged, &DragHandler::OnBeginDrag, event);
}

void PointerRouter::Release(const PointerEvent& event, bool isCancelled) {
    // Something may have opened over the pressed widget while the finger rested on it.
    const bool endsWithin = !isCancelled && pressed && Pointer::PressTargetAt(event.position) == pressed;
    if (isWithin && !endsWithin) Send(pressed, &PressHandler::OnPointerExit, event);
    Send(pressed, &PressHandler::OnPointerUp, event);
    if (isDragging) {
        Send(dragged, &DragHandler::OnEndDrag, event);
    } else if (endsWithin) {
        Send(pressed, &PressHandler::OnPointerClick, event);
    }
    // The reset frees the router for the next finger, but landings belong to all the fingers that
    // are listed and have to survive it.
    std::vector<Landing> kept = std::move(landings);
    *this = {};
    landings = std::move(kept);
}

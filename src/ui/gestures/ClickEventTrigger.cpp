/*
 * Follows the pointer with two flags, one for being over the object and one for a press that can
 * still become a click. Leaving and coming back keep the press alive, while a drag ends it and is
 * passed on to the scroll view, if there is one.
 */
#include "ui/gestures/ClickEventTrigger.h"

#include "engine/Engine.h"

REGISTER_TYPE(ClickEventTrigger, Component);

void ClickEventTrigger::Describe(TypeBuilder<ClickEventTrigger>& type) {
    type.Field("clickStart", &ClickEventTrigger::clickStart);
    type.Field("clickFinish", &ClickEventTrigger::clickFinish);
    type.Field("clickExit", &ClickEventTrigger::clickExit);
    type.Field("clickRenter", &ClickEventTrigger::clickRenter);
    type.Field("scrollRectContainer", &ClickEventTrigger::scrollRectContainer);
}

void ClickEventTrigger::OnPointerDown(const PointerEvent& /*event*/) {
    pointerWithin = true;
    clicking = true;
    if (button->IsInteractable()) clickStart.Raise();
}

void ClickEventTrigger::OnPointerUp(const PointerEvent& /*event*/) {
    // The press must end over the object and without a drag. With no handler for clickFinish, the
    // button's Click is not called from here either.
    if (pointerWithin && clicking && clickFinish.HasHandlers() && button->IsInteractable()) {
        clickFinish.Raise();
        button->Click();
    }
    clicking = false;
}

void ClickEventTrigger::OnPointerEnter(const PointerEvent& /*event*/) {
    if (clicking) clickRenter.Raise();
    pointerWithin = true;
}

void ClickEventTrigger::OnPointerExit(const PointerEvent& /*event*/) {
    if (clicking) clickExit.Raise();
    pointerWithin = false;
}

void ClickEventTrigger::OnBeginDrag(const PointerEvent& event) {
    if (scrollRectContainer) scrollRectContainer->OnBeginDrag(event);
}

void ClickEventTrigger::OnDrag(const PointerEvent& event) {
    // Raised at most once for a press, as the flag is cleared next. If the pointer had already
    // left, OnPointerExit has reported it.
    if (pointerWithin && clicking) clickExit.Raise();
    clicking = false;
    if (scrollRectContainer) scrollRectContainer->OnDrag(event);
}

void ClickEventTrigger::OnEndDrag(const PointerEvent& event) {
    if (scrollRectContainer) scrollRectContainer->OnEndDrag(event);
}

/*
 * Lets a click through to `onClick` while the button can be used.
 */
#include "engine/widgets/Button.h"

#include "engine/Engine.h"

REGISTER_TYPE(Button, Control);

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field("onClick", &Button::onClick).Method("Click", &Button::Click);
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // The frame is stored before the event is raised, so a handler that calls Click again does not
    // recurse.
    if (std::exchange(clickedInFrame, Time::Frame()) != Time::Frame()) onClick.Raise();
}

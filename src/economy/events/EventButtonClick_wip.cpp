/*
 * Loads the scene "SpecialEvent" when its OnClick method is called, without touching any event
 * state.
 */
#include "economy/events/EventButtonClick_wip.h"

#include "engine/Engine.h"

REGISTER_TYPE(EventButtonClick_wip, Component);

void EventButtonClick_wip::Describe(TypeBuilder<EventButtonClick_wip>& type) {
    type.Method("OnClick", &EventButtonClick_wip::OnClick);
}

void EventButtonClick_wip::OnClick() { Scenes::Load("SpecialEvent"); }

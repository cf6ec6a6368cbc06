/*
 * Forwards an event name to the `fsm` object as a `SendFsmEvent` message; with no object set, the
 * event is dropped.
 */
#include "economy/lives/LivesBuyHolder.h"

#include "engine/Engine.h"

REGISTER_TYPE(LivesBuyHolder, Component);

void LivesBuyHolder::Describe(TypeBuilder<LivesBuyHolder>& type) {
    type.Field("fsm", &LivesBuyHolder::fsm).Field("sendEvent", &LivesBuyHolder::sendEvent);
    type.Method("OnClick", &LivesBuyHolder::OnClick);
}

void LivesBuyHolder::Send(const std::string& eventName) const {
    if (fsm) fsm->SendMessage("SendFsmEvent", eventName);
}

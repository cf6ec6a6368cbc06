/*
 * Routes a login result to a state machine: success goes to this component's own `fsm`, anything
 * else through the `LivesBuyHolder` found on waking. A missing target means that nothing is sent.
 */
#include "economy/lives/LivesRequestHolder.h"

#include "economy/lives/LivesBuyHolder.h"
#include "engine/Engine.h"
#include "scenes/BrimoraBlackboard.h"

REGISTER_TYPE(LivesRequestHolder, Component);

void LivesRequestHolder::Describe(TypeBuilder<LivesRequestHolder>& type) {
    type.Field("fsm", &LivesRequestHolder::fsm).Field("sendEvent", &LivesRequestHolder::sendEvent);
    type.Method("OnClick", &LivesRequestHolder::OnClick);
}

void LivesRequestHolder::OnWake() {
    if (!BrimoraBlackboard::Instance()->IsAgeGatePassed()) Object().Destroy();
    livesBuyHolder = GetComponent<LivesBuyHolder>();
}

void LivesRequestHolder::HandleOnUserLoggedInEvent(bool isLoggedIn) const {
    if (isLoggedIn) {
        if (fsm) fsm->SendMessage("SendFsmEvent", sendEvent);
    } else if (livesBuyHolder) {
        // The fixed name replaces the buy holder's own `sendEvent`.
        livesBuyHolder->Send("Lives");
    }
}

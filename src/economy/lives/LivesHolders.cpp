/*
 * Sends named events to state machines on behalf of two button components, through one shared
 * helper that ignores an unset target. `LivesRequestHolder` looks up the `LivesBuyHolder` on its
 * own object when it wakes, and falls back on it when a login event reports no login.
 */
#include "economy/lives/LivesHolders.h"

#include "engine/Engine.h"
#include "scenes/BrimoraBlackboard.h"

REGISTER_TYPE(LivesBuyHolder, Component);
REGISTER_TYPE(LivesRequestHolder, Component);

namespace {

void SendFsmEvent(const Ref<SceneObject>& fsm, const std::string& eventName) {
    if (fsm) fsm->SendMessage("SendFsmEvent", eventName);
}

}  // namespace

void LivesBuyHolder::Describe(TypeBuilder<LivesBuyHolder>& type) {
    type.Field("fsm", &LivesBuyHolder::fsm).Field("sendEvent", &LivesBuyHolder::sendEvent);
    type.Method("OnClick", &LivesBuyHolder::OnClick);
}

void LivesBuyHolder::Send(const std::string& eventName) const { SendFsmEvent(fsm, eventName); }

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
        SendFsmEvent(fsm, sendEvent);
    } else if (livesBuyHolder) {
        // This reaches the state machine of the buy holder, not the one set here, and the fixed
        // name bypasses the `sendEvent` of both components.
        livesBuyHolder->Send("Lives");
    }
}

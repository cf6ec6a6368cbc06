#pragma once

#include <string>

#include "engine/world/Component.h"

/// Passes a press on to a state machine, as a named event.
class LivesBuyHolder : public Component {
public:
    static void Describe(TypeBuilder<LivesBuyHolder>& type);

    void OnClick() { Send(sendEvent); }
    void Send(const std::string& eventName) const;

private:
    Ref<SceneObject> fsm;
    std::string sendEvent = "BuyLives";
};

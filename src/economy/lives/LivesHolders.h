#pragma once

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

/// The button for asking friends for lives, which children never see and which does nothing when pressed.
class LivesRequestHolder : public Component {
public:
    static void Describe(TypeBuilder<LivesRequestHolder>& type);

    void OnClick() {}
    void HandleOnUserLoggedInEvent(bool isLoggedIn) const;

private:
    void OnWake() override;

    Ref<SceneObject> fsm;
    std::string sendEvent = "BuyLives";
    Ref<LivesBuyHolder> livesBuyHolder;
};

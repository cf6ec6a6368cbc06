#pragma once

#include <string>

#include "engine/world/Component.h"

class LivesBuyHolder;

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

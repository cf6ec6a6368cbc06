#pragma once

#include <string>

#include "engine/world/Component.h"

/// Names the state machine that would hear of a pause. Sending is switched off.
class Pauser : public Component {
public:
    static void Describe(TypeBuilder<Pauser>& type);

private:
    Ref<Component> fsm;
    std::string pauseEvent = "AppPause";
};

#pragma once

#include "engine/world/Component.h"

/// Base of the castle's side buttons, each of which knows whether it should be there.
class FlowButton : public Component {
public:
    static void Describe(TypeBuilder<FlowButton>& type);

    virtual bool IsActivated() const = 0;

    /// For a subclass: be there whatever its own condition says.
    bool autoActivate = false;
    /// What the configuration knows it by.
    std::string id;
};

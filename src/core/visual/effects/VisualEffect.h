#pragma once

#include "engine/world/Component.h"

/// Base of the board's combination effects.
class VisualEffect : public Component {
public:
    /// Called by whoever made the effect, once its settings are in place.
    virtual void InitComponent() {}
};

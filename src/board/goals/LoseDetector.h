#pragma once

#include "engine/world/Component.h"

/// Tells whether the player is out of the boosters that could extend the level's limit.
class LoseDetector : public Component {
public:
    bool CompletelyLost() const;
};

#pragma once

#include "engine/world/Component.h"

/// Starts its object at a random turn about z.
class RandomRoll : public Component {
private:
    void OnStart() override;
};

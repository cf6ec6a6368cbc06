#pragma once

#include "engine/world/Component.h"

/// Keeps its object's world rotation, however its parents turn.
class FixRotation : public Component {
private:
    void OnWake() override;
    void OnLateFrame() override;

    Quat rotation = noRotation;
};

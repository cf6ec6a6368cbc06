#pragma once

#include "engine/world/Component.h"

/// Marks a development-only object in a scene: it removes its object as soon as it wakes, in every build.
class TolvDevelopmentLabel : public Component {
private:
    void OnWake() override { Object().Destroy(); }
};

#pragma once

#include "engine/world/Component.h"

/// Removes itself as it wakes: no platform needs anything unloaded.
class PlatformDependantResourcesUnload : public Component {
private:
    void OnWake() override { RemoveComponent(); }
};

#pragma once

#include "engine/world/Component.h"

/// Base of the settings by which a scene would fit one odd device. They are kept, but no device is adjusted for.
class DeviceAdjustment : public Component {
public:
    static void Describe(TypeBuilder<DeviceAdjustment>& type);

    virtual void RunAdjustments() {}

private:
    bool simulateInEditor = true;
};

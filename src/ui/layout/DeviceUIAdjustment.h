#pragma once

#include "ui/layout/DeviceAdjustment.h"

/// A move and a scale for a piece of the interface.
class DeviceUIAdjustment : public DeviceAdjustment {
public:
    static void Describe(TypeBuilder<DeviceUIAdjustment>& type);

    virtual void UpdateScales() {}

private:
    void OnLateFrame() override;

    Vec3 positionAdjustment{0};
    bool isOffset = false;
    float uniformScale = 1;
    bool alwaysUpdate = false;
};

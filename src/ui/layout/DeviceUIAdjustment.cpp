/*
 * Describes the settings to the type system and, with alwaysUpdate set, calls RunAdjustments late
 * in each frame. That has no effect unless a subclass overrides it.
 */
#include "ui/layout/DeviceUIAdjustment.h"

#include "engine/Engine.h"

REGISTER_TYPE(DeviceUIAdjustment, DeviceAdjustment);

void DeviceUIAdjustment::Describe(TypeBuilder<DeviceUIAdjustment>& type) {
    type.Field("positionAdjustment", &DeviceUIAdjustment::positionAdjustment);
    type.Field("isOffset", &DeviceUIAdjustment::isOffset);
    type.Field("uniformScale", &DeviceUIAdjustment::uniformScale);
    type.Field("alwaysUpdate", &DeviceUIAdjustment::alwaysUpdate);
}

void DeviceUIAdjustment::OnLateFrame() {
    if (alwaysUpdate) RunAdjustments();
}

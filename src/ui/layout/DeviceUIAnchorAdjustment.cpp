/*
 * Settles at start which widget is meant, the named one or else the one on its own object, before
 * the inherited adjustments and scale update run.
 */
#include "ui/layout/DeviceUIAnchorAdjustment.h"

#include "engine/Engine.h"

REGISTER_TYPE(DeviceUIAnchorAdjustment, DeviceUIAdjustment);

void DeviceUIAnchorAdjustment::Describe(TypeBuilder<DeviceUIAnchorAdjustment>& type) {
    type.Field("rect", &DeviceUIAnchorAdjustment::rect);
}

void DeviceUIAnchorAdjustment::OnStart() {
    if (!rect) rect = GetComponent<Widget>();
    RunAdjustments();
    UpdateScales();
}

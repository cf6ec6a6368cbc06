/*
 * Falls back at start to its own object when no other is named, then runs the inherited
 * adjustments and, after them, the scale update.
 */
#include "ui/layout/DeviceUITransformAdjustment.h"

#include "engine/Engine.h"

REGISTER_TYPE(DeviceUITransformAdjustment, DeviceUIAdjustment);

void DeviceUITransformAdjustment::Describe(TypeBuilder<DeviceUITransformAdjustment>& type) {
    type.Field("uiElementToMove", &DeviceUITransformAdjustment::uiElementToMove);
}

void DeviceUITransformAdjustment::OnStart() {
    if (!uiElementToMove) uiElementToMove = Object();
    RunAdjustments();
    UpdateScales();
}

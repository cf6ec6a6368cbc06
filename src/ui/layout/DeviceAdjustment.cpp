/*
 * Describes the one setting to the type system; RunAdjustments is empty here.
 */
#include "ui/layout/DeviceAdjustment.h"

#include "engine/Engine.h"

REGISTER_TYPE(DeviceAdjustment, Component);

void DeviceAdjustment::Describe(TypeBuilder<DeviceAdjustment>& type) {
    type.Field("simulateInEditor", &DeviceAdjustment::simulateInEditor);
}

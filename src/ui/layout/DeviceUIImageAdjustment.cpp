#include "ui/layout/DeviceUIImageAdjustment.h"

#include "engine/Engine.h"

// Registers the type with its base and one field, the new widget size.
REGISTER_TYPE(DeviceUIImageAdjustment, DeviceAdjustment);

void DeviceUIImageAdjustment::Describe(TypeBuilder<DeviceUIImageAdjustment>& type) {
    type.Field("newWidgetSize", &DeviceUIImageAdjustment::newWidgetSize);
}

#pragma once

#include "ui/layout/DeviceAdjustment.h"

/// A size for the image beside it.
class DeviceUIImageAdjustment : public DeviceAdjustment {
public:
    static void Describe(TypeBuilder<DeviceUIImageAdjustment>& type);

private:
    Vec2 newWidgetSize{100};
};

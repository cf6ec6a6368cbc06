#pragma once

#include "engine/widgets/Widget.h"
#include "ui/layout/DeviceUIAdjustment.h"

/// The same for a widget: its own, unless another is named.
class DeviceUIAnchorAdjustment : public DeviceUIAdjustment {
public:
    static void Describe(TypeBuilder<DeviceUIAnchorAdjustment>& type);

private:
    void OnStart() override;

    Ref<Widget> rect;
};

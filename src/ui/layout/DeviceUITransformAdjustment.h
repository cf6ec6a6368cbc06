#pragma once

#include "ui/layout/DeviceUIAdjustment.h"

/// The same for an object: its own, unless another is named.
class DeviceUITransformAdjustment : public DeviceUIAdjustment {
public:
    static void Describe(TypeBuilder<DeviceUITransformAdjustment>& type);

private:
    void OnStart() override;

    Ref<SceneObject> uiElementToMove;
};

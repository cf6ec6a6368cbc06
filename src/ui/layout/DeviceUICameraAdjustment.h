/*
 * Declares an adjustment whose camera reference stays empty until OnStart fills it, while its
 * three sizes have defaults from the beginning.
 */
#pragma once

#include "ui/layout/DeviceAdjustment.h"

class Camera;

/// A size for the camera beside it.
class DeviceUICameraAdjustment : public DeviceAdjustment {
public:
    static void Describe(TypeBuilder<DeviceUICameraAdjustment>& type);

private:
    void OnStart() override;

    float cameraWidthScale = 1;
    float cameraHeightScale = 1;
    float orthoCameraSize = 16;
    Ref<Camera> cameraComp;
};

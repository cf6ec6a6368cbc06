/*
 * Looks up the camera on its own object at start, before the inherited adjustments run, and
 * registers two scales and an orthographic size as fields.
 */
#include "ui/layout/DeviceUICameraAdjustment.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

REGISTER_TYPE(DeviceUICameraAdjustment, DeviceAdjustment);

void DeviceUICameraAdjustment::Describe(TypeBuilder<DeviceUICameraAdjustment>& type) {
    type.Field("cameraWidthScale", &DeviceUICameraAdjustment::cameraWidthScale);
    type.Field("cameraHeightScale", &DeviceUICameraAdjustment::cameraHeightScale);
    type.Field("orthoCameraSize", &DeviceUICameraAdjustment::orthoCameraSize);
}

void DeviceUICameraAdjustment::OnStart() {
    cameraComp = GetComponent<Camera>();
    RunAdjustments();
}

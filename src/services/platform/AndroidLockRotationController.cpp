/*
 * Receives the rotation setting as text through a method exposed by name, and writes it to the
 * current device's autoRotates flag.
 */
#include "services/platform/AndroidLockRotationController.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"

REGISTER_TYPE(AndroidLockRotationController, Component);

void AndroidLockRotationController::Describe(TypeBuilder<AndroidLockRotationController>& type) {
    type.Method("HandleLockRotation", &AndroidLockRotationController::HandleLockRotation);
}

void AndroidLockRotationController::HandleLockRotation(const std::string& isRotationEnabled) {
    // Only the exact text "0" turns rotation off.
    Device::Current().autoRotates = isRotationEnabled != "0";
}

/*
 * Registers two components, describes their exposed members by name and applies the platform's
 * rotation message to the device. Pauser contributes just its two described fields here.
 */
#include "services/platform/DeviceHooks.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"

REGISTER_TYPE(AndroidLockRotationController, Component);
REGISTER_TYPE(Pauser, Component);

void AndroidLockRotationController::Describe(TypeBuilder<AndroidLockRotationController>& type) {
    type.Method("HandleLockRotation", &AndroidLockRotationController::HandleLockRotation);
}

void AndroidLockRotationController::HandleLockRotation(const std::string& isRotationEnabled) {
    // The comparison is with text, so "1" and any other message except "0" enable rotation.
    Device::Current().autoRotates = isRotationEnabled != "0";
}

void Pauser::Describe(TypeBuilder<Pauser>& type) {
    type.Field("fsm", &Pauser::fsm).Field("pauseEvent", &Pauser::pauseEvent);
}

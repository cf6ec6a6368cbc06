#pragma once

#include <string>

#include "engine/world/Component.h"

/// Holds the screen in one landscape orientation while the device's rotation lock is on.
class AndroidLockRotationController : public Component {
public:
    static void Describe(TypeBuilder<AndroidLockRotationController>& type);

    /// The platform's message: "0" means that the lock is on.
    void HandleLockRotation(const std::string& isRotationEnabled);
};

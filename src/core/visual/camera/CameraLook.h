#pragma once

#include "engine/world/Component.h"

/// Turns its object slowly towards a target.
class CameraLook : public Component {
public:
    static void Describe(TypeBuilder<CameraLook>& type);

    bool SuspendLook() const { return suspendLook; }
    void SetSuspendLook(bool suspend) { suspendLook = suspend; }

    Ref<SceneObject> lookTarget;
    bool zeroX = true;  ///< Looks only up and down.
    float lookSpeed = 1;

private:
    void OnFrame() override;

    bool suspendLook = false;
};

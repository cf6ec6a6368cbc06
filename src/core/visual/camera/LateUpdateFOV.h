#pragma once

#include "engine/render/Camera.h"

/// Gives its camera the field of view of its parent's.
class LateUpdateFOV : public Component {
private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<Camera> parentCamera;
    Ref<Camera> camera;
};

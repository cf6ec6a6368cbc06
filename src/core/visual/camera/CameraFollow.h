#pragma once

#include "engine/render/Camera.h"

/// Keeps its object in line with a camera, at its own depth.
class CameraFollow : public Component {
public:
    static void Describe(TypeBuilder<CameraFollow>& type);

    Ref<Camera> cam;

private:
    void OnStart() override;
    void OnFrame() override;
};

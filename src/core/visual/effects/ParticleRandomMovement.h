#pragma once

#include "engine/render/Camera.h"

/// Wanders about a camera's view, at a fixed depth.
class ParticleRandomMovement : public Component {
public:
    static void Describe(TypeBuilder<ParticleRandomMovement>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    Routine PickTargets();

    float waitTime = 0;
    float turnSpeed = 0;
    float speed = 0;
    Ref<Camera> renderCamera;
    float cachedPosZ = 0;
    Vec3 targetPoint{0};
};

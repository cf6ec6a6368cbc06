#pragma once

#include "engine/particles/ParticleSystem.h"

/// Lets an effect outlive what carried it, for as long as its particles take to die out.
class AutoDestroyParticleSystem : public Component {
public:
    void DetatchFromParent();

private:
    void OnWake() override { particleSystems = GetComponentsInChildren<ParticleSystem>(); }
    void OnFrame() override;

    std::vector<Ref<ParticleSystem>> particleSystems;
    bool detached = false;
};

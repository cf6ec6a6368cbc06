/*
 * Detaching ends looping and emission in the particle systems gathered on wake; from then on the
 * object is destroyed in the first frame that finds none playing.
 */
#include "core/visual/effects/AutoDestroyParticleSystem.h"

#include "core/extensions/ParticleSystemExtension.h"
#include "engine/Engine.h"

REGISTER_TYPE(AutoDestroyParticleSystem, Component);

void AutoDestroyParticleSystem::DetatchFromParent() {
    Object().SetParent(nullptr);
    for (const Ref<ParticleSystem>& system : particleSystems) {
        system->loop = false;
        ParticleSystemExtension::SetEmissionRate(*system, 0);
    }
    detached = true;
}

void AutoDestroyParticleSystem::OnFrame() {
    const auto isAlive = [](const Ref<ParticleSystem>& system) {
        // Children are left out because the list already holds them.
        return system && system->IsPlaying(WithChildren::No);
    };
    if (detached && std::ranges::none_of(particleSystems, isAlive)) Object().Destroy();
}

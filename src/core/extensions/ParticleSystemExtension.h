#pragma once

#include "engine/particles/ParticleSystem.h"

namespace ParticleSystemExtension {

/// In particles per second.
inline void SetEmissionRate(ParticleSystem& particleSystem, float emissionRate) {
    particleSystem.emissionRate = emissionRate;
}
inline float GetEmissionRate(const ParticleSystem& particleSystem) { return particleSystem.emissionRate; }
inline void EnableEmission(ParticleSystem& particleSystem, bool enabled) { particleSystem.emissionEnabled = enabled; }
/// Stops every emitter of the effect and its children, and destroys it once what they sent out has had time to fade.
inline void StopAndDestroyAfter(SceneObject& effect, float seconds) {
    for (const Ref<ParticleSystem>& particles : effect.GetComponentsInChildren<ParticleSystem>()) {
        EnableEmission(*particles, false);
    }
    effect.DestroyAfter(seconds);
}

}  // namespace ParticleSystemExtension

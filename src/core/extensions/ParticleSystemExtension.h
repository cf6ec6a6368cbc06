#pragma once

#include "engine/particles/ParticleSystem.h"

namespace ParticleSystemExtension {

/// In particles per second.
inline void SetEmissionRate(ParticleSystem& particleSystem, float emissionRate) {
    particleSystem.emissionRate = emissionRate;
}
inline float GetEmissionRate(const ParticleSystem& particleSystem) { return particleSystem.emissionRate; }
inline void EnableEmission(ParticleSystem& particleSystem, bool enabled) { particleSystem.emissionEnabled = enabled; }

}  // namespace ParticleSystemExtension

#pragma once

#include <map>

#include "engine/particles/ParticleSystem.h"

/// How many particles `ParticleSystemManager::Emit` bursts from the particle system beside it.
class ParticleBurstQuantity : public Component {
public:
    static void Describe(TypeBuilder<ParticleBurstQuantity>& type);

    int burstQuantity = 0;
};

/// The one copy of an effect, with its parts in tree order.
struct ParticleCacheData {
    Ref<SceneObject> instantiatedGameObject;
    std::vector<Ref<ParticleSystem>> cachedParticleSystem;
    std::vector<Ref<ParticleBurstQuantity>> burstQuantity;
};

/// Keeps one copy of each particle effect, and moves it to wherever it is to be played.
class ParticleSystemManager : public Component {
public:
    static Ref<ParticleSystemManager> Instance();

    /// Answers the copy, now inactive; nothing when the effect was cached before.
    Ref<SceneObject> CacheParticleSystem(const Ref<SceneObject>& effect, bool alreadyInstantiated = false);
    /// Starts it at the end of the frame.
    void Play(const Ref<SceneObject>& effect, Vec3 position, bool autoCache = true);
    /// Bursts at once; an effect that lacks a quantity for each of its systems is played instead.
    void Emit(const Ref<SceneObject>& effect, Vec3 position, bool autoCache = true);

private:
    void OnWake() override { instance = this; }
    /// Null, with a warning, when the effect is not cached.
    const ParticleCacheData* ConfigureParticleSystemForPlay(const Ref<SceneObject>& effect, Vec3 position,
                                                            bool autoCache);
    void PlayLater(const ParticleCacheData& data);
    static Routine DelayedParticlePlay(Ref<ParticleSystem> system);

    static inline Ref<ParticleSystemManager> instance;

    std::map<Ref<SceneObject>, ParticleCacheData> particleObjectReferences;
};

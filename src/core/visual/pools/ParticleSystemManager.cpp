/*
 * Maps each effect to a single instance and its particle parts. Play and Emit both go through
 * ConfigureParticleSystemForPlay, which caches on demand, moves the instance and activates it.
 * Because that instance is shared, playing an effect again moves the one that may still be
 * running. Emit falls back to the delayed start that Play uses when the quantities do not match
 * the systems.
 */
#include "core/visual/pools/ParticleSystemManager.h"

#include "engine/Engine.h"

REGISTER_TYPE(ParticleSystemManager, Component);

REGISTER_TYPE(ParticleBurstQuantity, Component);

void ParticleBurstQuantity::Describe(TypeBuilder<ParticleBurstQuantity>& type) {
    type.Field("burstQuantity", &ParticleBurstQuantity::burstQuantity);
}

Ref<ParticleSystemManager> ParticleSystemManager::Instance() {
    // OnWake sets the instance, so the new component must have woken by the time this returns.
    if (!instance) SceneObject::Create("_ParticleSystemManager")->AddComponent<ParticleSystemManager>();
    return instance;
}

Ref<SceneObject> ParticleSystemManager::CacheParticleSystem(const Ref<SceneObject>& effect, bool alreadyInstantiated) {
    if (particleObjectReferences.contains(effect)) return nullptr;
    // An effect that is instantiated already serves as its own copy, and is then both key and
    // value.
    const Ref<SceneObject> copy = alreadyInstantiated ? effect : Instantiate(effect);
    ParticleCacheData data{copy, copy->GetComponentsInChildren<ParticleSystem>(),
                           copy->GetComponentsInChildren<ParticleBurstQuantity>()};
    // Only the counts are compared. Emit pairs the two lists by position, so equal counts are what
    // it relies on.
    if (data.cachedParticleSystem.size() != data.burstQuantity.size()) {
        Log::Warning(
            "You have forgot to add the ParticleBurstQuantity sript on the particleSystem: {} you should only use Emit",
            copy->Name());
    }
    particleObjectReferences.emplace(effect, std::move(data));
    copy->SetActive(false);
    return copy;
}

void ParticleSystemManager::Play(const Ref<SceneObject>& effect, Vec3 position, bool autoCache) {
    if (const ParticleCacheData* data = ConfigureParticleSystemForPlay(effect, position, autoCache)) PlayLater(*data);
}

void ParticleSystemManager::Emit(const Ref<SceneObject>& effect, Vec3 position, bool autoCache) {
    const ParticleCacheData* data = ConfigureParticleSystemForPlay(effect, position, autoCache);
    if (!data) return;
    // Three systems with two quantities, for example, burst nothing and are started through
    // PlayLater.
    if (data->cachedParticleSystem.size() != data->burstQuantity.size()) return PlayLater(*data);
    for (std::size_t i = 0; i < data->burstQuantity.size(); ++i) {
        data->cachedParticleSystem[i]->Emit(data->burstQuantity[i]->burstQuantity);
    }
}

const ParticleCacheData* ParticleSystemManager::ConfigureParticleSystemForPlay(const Ref<SceneObject>& effect,
                                                                               Vec3 position, bool autoCache) {
    // Does nothing for an effect that is cached, so callers can leave autoCache on for each call.
    if (autoCache) CacheParticleSystem(effect);
    const auto cached = particleObjectReferences.find(effect);
    // An entry whose copy has been destroyed is treated like a missing one.
    if (cached == particleObjectReferences.end() || !cached->second.instantiatedGameObject) {
        Log::Warning("[ParticleSystemManager] The effect {} is not cached", effect->Name());
        return nullptr;
    }
    cached->second.instantiatedGameObject->SetPosition(position);
    cached->second.instantiatedGameObject->SetActive(true);
    // The pointer refers into the map. Entries of a std::map stay in place when others are added,
    // and none are removed here.
    return &cached->second;
}

void ParticleSystemManager::PlayLater(const ParticleCacheData& data) {
    // Only the first system in tree order is started from here.
    if (!data.cachedParticleSystem.empty()) StartRoutine(DelayedParticlePlay(data.cachedParticleSystem.front()));
}

Routine ParticleSystemManager::DelayedParticlePlay(Ref<ParticleSystem> system) {
    co_await EndOfFrame{};
    // The effect may have been destroyed during the wait, so the reference is tested again.
    if (system) system->Play();
}

/*
 * Builds one burst of fragments per tile material on waking, and later finds it by the material's
 * name. The quality setting is read only then, so a later change leaves the existing bursts as
 * they are.
 */
#include "board/effects/GameObjectsPool.h"

#include "core/visual/pools/ParticleSystemManager.h"
#include "engine/Engine.h"
#include "services/platform/QualitySetter.h"

REGISTER_TYPE(GameObjectsPool, Component);

void GameObjectsPool::Describe(TypeBuilder<GameObjectsPool>& type) {
    type.Field("tileBreakEffectTemplate", &GameObjectsPool::tileBreakEffectTemplate)
        .Field("tileBreakEffectMaterials", &GameObjectsPool::tileBreakEffectMaterials)
        .Field("lowTileBreakEffectTemplate", &GameObjectsPool::lowTileBreakEffectTemplate)
        .Field("lowTileBreakEffectMaterials", &GameObjectsPool::lowTileBreakEffectMaterials);
}

bool GameObjectsPool::IsLowRes() { return !QualitySetter::useHDBreakParticles; }

void GameObjectsPool::OnWake() {
    instance = this;
    const Ref<SceneObject>& burstTemplate = IsLowRes() ? lowTileBreakEffectTemplate : tileBreakEffectTemplate;
    const std::vector<AssetRef<Material>>& materials =
        IsLowRes() ? lowTileBreakEffectMaterials : tileBreakEffectMaterials;
    for (size_t index = 0; index < tileBreakEffectMaterials.size(); ++index) {
        const auto burst = Instantiate(burstTemplate, Object())->GetComponent<TileBreakEffectController>();
        // Both lists go by the same index. In low quality, at() throws if the low list is shorter
        // than the full one.
        burst->UpdateTileRenderersMaterial(materials.at(index));
        ParticleSystemManager::Instance()->CacheParticleSystem(burst->Object(), true);
        // The key is the full-quality name even for a low-quality burst, so callers look up a
        // tile's material the same way in both modes. If two materials share a name, the first
        // burst stays in the map.
        objectsPool.emplace(tileBreakEffectMaterials[index]->Name(), burst);
    }
}

Ref<TileBreakEffectController> GameObjectsPool::FindBurst(const Material& material) const {
    const auto found = objectsPool.find(material.Name());
    if (found != objectsPool.end()) return found->second;
    Log::Error("[GameObjectsPool] There are no fragments of the material '{}'", material.Name());
    return nullptr;
}

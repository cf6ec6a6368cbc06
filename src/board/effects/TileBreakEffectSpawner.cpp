/*
 * As the effect starts, it looks up a burst for the last selected material in the pool, colours it
 * if a colour was given, places it here and has the particle manager emit it.
 */
#include "board/effects/TileBreakEffectSpawner.h"

#include "board/effects/GameObjectsPool.h"
#include "core/visual/pools/ParticleSystemManager.h"
#include "engine/Engine.h"

REGISTER_TYPE(TileBreakEffectSpawner, TileDestroyEffect);

void TileBreakEffectSpawner::OnStart() {
    // Without a material, a pool or a matching burst, no fragments are shown.
    if (!lastSelectedMaterial || !GameObjectsPool::Instance()) return;
    const Ref<TileBreakEffectController> burst = GameObjectsPool::Instance()->FindBurst(*lastSelectedMaterial);
    if (!burst) return;
    if (colorOverride) burst->ChangeColor(colorOverride->color, colorOverride->gradient);
    // Moved first, or it would take its floor along afterwards.
    burst->Object().SetPosition(Object().Position());
    burst->UpdateParticleCollisionPlane();
    ParticleSystemManager::Instance()->Emit(burst->Object(), Object().Position(), false);
}

/*
 * Grows a trigger volume from the bomb's position over the cells around it, holds it at full size,
 * then switches it off and reports the end. The delay is used twice, for the growth and for the
 * hold, so 0.3 makes about 0.6 seconds in all.
 */
#include "board/effects/TileBombDestroyEffect.h"

#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

REGISTER_TYPE(TileBombDestroyEffect, DestroyEffect);

void TileBombDestroyEffect::Describe(TypeBuilder<TileBombDestroyEffect>& type) {
    type.Field("destroyTrigger", &TileBombDestroyEffect::destroyTrigger)
        .Field("delayAfterExplosionSpread", &TileBombDestroyEffect::delayAfterExplosionSpread)
        .Field("numNeighborLayersToExplode", &TileBombDestroyEffect::numNeighborLayersToExplode);
}

void TileBombDestroyEffect::InitBombDestroyEffect(Vec3 destroyTriggerPos,
                                                  NormalTile::TileSwitchDirection tileSwitchDirection) {
    destroyTrigger->Object().SetPosition(destroyTriggerPos);
    StartRoutine(StartTriggerScale(tileSwitchDirection));
}

Routine TileBombDestroyEffect::StartTriggerScale(NormalTile::TileSwitchDirection direction) {
    const Vec2 cellSize{Match3BoardRenderer::horizTileDistance, Match3BoardRenderer::vertTileDistance};
    const Vec2 startSize = cellSize * 0.75f;
    Vec2 finalSize = cellSize * static_cast<float>(2 * numNeighborLayersToExplode);
    // Cells of 1 by 1.2 with one layer give 2 by 2.4, and a vertical switch turns that into 2.4 by
    // 2.
    if (direction == NormalTile::TileSwitchDirection::Vertical) std::swap(finalSize.x, finalSize.y);

    const float explosionSpreadTime = delayAfterExplosionSpread;
    SceneObject& volume = destroyTrigger->Object();
    // A delay of zero skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < explosionSpreadTime;) {
        volume.SetLocalScale(Vec3(Lerp(startSize, finalSize, elapsed / explosionSpreadTime), 1));
        elapsed += Time::Delta();
        co_await NextFrame{};
    }
    // The last step in the loop falls short of the full size, so it is set here exactly.
    volume.SetLocalScale(Vec3(finalSize, 1));

    co_await Seconds{delayAfterExplosionSpread};
    volume.SetActive(false);
    OnEffectFinished.RaiseAndClear(*this);
}

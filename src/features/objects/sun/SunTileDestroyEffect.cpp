/*
 * Grows its object's scale from nothing to scaleTarget over animationTime seconds, then signals
 * the explosion to the SunTile found among its parents, and after the same time again signals the
 * destruction. The fade changes nothing here: it is a wait of animationTime that ends in one call
 * to the same tile.
 */
#include "features/objects/sun/SunTileDestroyEffect.h"

#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/objects/sun/SunTile.h"

REGISTER_TYPE(SunTileDestroyEffect, Component);

void SunTileDestroyEffect::Describe(TypeBuilder<SunTileDestroyEffect>& type) {
    type.Field("animationTime", &SunTileDestroyEffect::animationTime);
}

void SunTileDestroyEffect::OnWake() {
    cachedTransform = Object();
    // A wait of no length would end the explosion before the area has seen a tile.
    if (animationTime <= 0) {
        Log::Error("[SunTileDestroyEffect] {} needs an animationTime above 0", Object().Name());
        animationTime = 0.3f;
    }
}

Routine SunTileDestroyEffect::ColliderScaler() {
    const float depth = Match3BoardRenderer::horizTileDistance;
    float progress = 0;
    while (true) {
        cachedTransform->SetLocalScale({progress * scaleTarget, progress * scaleTarget, depth});
        // Tested after the scale is set, so that the full extent has been applied before the loop
        // ends.
        if (progress >= 1) break;
        progress = std::min(1.0f, progress + Time::Delta() / animationTime);
        co_await NextFrame{};
    }
    const Ref<SunTile> sun = GetComponentInParent<SunTile>();
    if (!sun) co_return;
    sun->OnExplodeAnimExplode();
    co_await Seconds{animationTime};
    // The tile may have gone during the wait, so the reference is tested again.
    if (sun) sun->OnExplodeAnimDestroy();
}

Routine SunTileDestroyEffect::FadeWait() {
    co_await Seconds{animationTime};
    if (const Ref<SunTile> sun = GetComponentInParent<SunTile>()) sun->OnFadeAnimEnded();
}

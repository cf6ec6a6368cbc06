/*
 * Exposes an effect's timings as fields and, with autoDestroy set, schedules the object's removal
 * as soon as it wakes.
 */
#include "board/tiles/DestroyEffect.h"

#include "engine/Engine.h"

REGISTER_TYPE(DestroyEffect, Component);

void DestroyEffect::Describe(TypeBuilder<DestroyEffect>& type) {
    type.Field("lifeTime", &DestroyEffect::lifeTime)
        .Field("destroyTileTime", &DestroyEffect::destroyTileTime)
        .Field("autoDestroy", &DestroyEffect::autoDestroy);
}

void DestroyEffect::OnWake() {
    if (autoDestroy) Object().DestroyAfter(lifeTime);
}

/*
 * Readies a burst of fragments before it is emitted: the particle setters found at wake take the
 * colours, the listed renderers take the material, and the collision plane is moved to the shared
 * bottom collider.
 */
#include "board/effects/TileBreakEffectController.h"

#include "board/effects/BottomCollider.h"
#include "engine/Engine.h"

REGISTER_TYPE(TileBreakEffectController, Component);

void TileBreakEffectController::Describe(TypeBuilder<TileBreakEffectController>& type) {
    type.Field("particleCollisionPlane", &TileBreakEffectController::particleCollisionPlane)
        .Field("tileRenderers", &TileBreakEffectController::tileRenderers);
}

// Gathered once, so a setter added below this object later is not reached by ChangeColor.
void TileBreakEffectController::OnWake() { particleSetters = GetComponentsInChildren<ParticleSetter>(); }

void TileBreakEffectController::ChangeColor(const Color& color, const Gradient& gradient) {
    for (const Ref<ParticleSetter>& setter : particleSetters) setter->SetInfo(color, gradient);
}

void TileBreakEffectController::UpdateTileRenderersMaterial(const AssetRef<Material>& newMaterial) {
    for (const Ref<Renderer>& renderer : tileRenderers) renderer->SetMaterial(newMaterial);
}

// Needs a live BottomCollider. The position is read once per call, not followed.
void TileBreakEffectController::UpdateParticleCollisionPlane() {
    particleCollisionPlane->SetPosition(BottomCollider::Instance()->Object().Position());
}

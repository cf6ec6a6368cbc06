/*
 * Draws the spell: a trail object flies from the magic tile to a final position while the tile's
 * own look shrinks away. The trail's trigger raises OnCollision for tiles it enters, and the
 * renderer passes on to the caller only those the spell may touch. The sparkle is made apart from
 * this, by a static method that needs no living renderer.
 */
#include "features/creatures/magic/VeylaMagicTileRenderer.h"

#include "core/extensions/ParticleSystemExtension.h"
#include "core/visual/tools/BrimoraTools.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

REGISTER_TYPE(VeylaMagicTileRenderer, Component);
REGISTER_TYPE(VeylaMagicTrailEffect, Component);

void VeylaMagicTileRenderer::Describe(TypeBuilder<VeylaMagicTileRenderer>& type) {
    type.Field("timeBetweenPieces", &VeylaMagicTileRenderer::timeBetweenPieces)
        .Field("matchEffectPrefab", &VeylaMagicTileRenderer::matchEffectPrefab)
        .Field("trailEffectPrefab", &VeylaMagicTileRenderer::trailEffectPrefab);
}

// Degrees run counter-clockwise from Right at 0, so Top is 90 and Bottom is 270. Count, which
// stands for no direction, gives 0 like Right.
float VeylaMagicTileRenderer::GetZEulerRotation(VeylaMagicTile::Sense sense) {
    using enum VeylaMagicTile::Sense;
    switch (sense) {
        case Left: return 180;
        case Top: return 90;
        case Right: return 0;
        case Bottom: return 270;
        default: return 0;
    }
}

void VeylaMagicTileRenderer::CreateTrailEffect(float timeToEnd, Vec3 initPos, Vec3 finalPos,
                                               std::function<void(NormalTile&)> onTrailCollision) {
    // Without a prefab nothing happens at all: the look keeps its scale and onTrailCollision is
    // never called.
    if (!trailEffectPrefab) return;
    const Ref<SceneObject> trail = Instantiate(trailEffectPrefab, Placement{.position = initPos});
    if (const Ref<VeylaMagicTrailEffect> effect = trail->GetComponent<VeylaMagicTrailEffect>()) {
        effect->OnCollision.Subscribe(effect.Get(), [onTrailCollision](NormalTile& tile) {
            // The trigger reports whatever tile it meets, so tiles off the board, those already
            // being destroyed and Brimora tiles are dropped here.
            if (tile.BoardPiece() && !tile.IsDestroying() && !tile.IsBrimora()) onTrailCollision(tile);
        });
    }
    Tween::On(this, timeToEnd).LocalScale(Vec3(0));
    BrimoraTools::MoveTweenActionWithPath(*trail, finalPos, timeToEnd, 0, 0, [trail] {
        // The half second lets particles already in the air die out before the trail object goes.
        if (trail) ParticleSystemExtension::StopAndDestroyAfter(*trail, 0.5f);
    });
}

void VeylaMagicTileRenderer::CreateMatchEffect(const Ref<SceneObject>& matchEffectPrefab, SceneObject& parent) {
    if (!matchEffectPrefab) return;
    const Ref<SceneObject> effect = Instantiate(matchEffectPrefab, Ref<SceneObject>(parent));
    effect->SetLocalPosition(Vec3(0));
    effect->DestroyAfter(2.5f);
}

void VeylaMagicTrailEffect::OnTriggerEnter(Collider& other) {
    if (const Ref<NormalTile> tile = other.Object().GetComponent<NormalTile>()) OnCollision.Raise(*tile);
}

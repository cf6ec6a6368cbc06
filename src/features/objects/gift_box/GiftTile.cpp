/*
 * Carries a gift from its first showing to the tile it leaves behind, in steps fired by the
 * model's animation. The controller finds its gift once on waking and passes each event on to it.
 * The gift removes the covered tile, shows the burst, puts the reward on its cell and finally
 * destroys its own object. Whoever sets the gift up fills in the covered tile and the reward's
 * type and colour before those events come.
 */
#include "features/objects/gift_box/GiftTile.h"

#include "board/tiles/DestroyEffect.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/PooledSound.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"

REGISTER_TYPE(GiftTile, NormalTile);
REGISTER_TYPE(GiftEffectAnimationController, Component);

namespace {

const SoundRow giftSpawnSound{GiftTile::OnGlobalGiftTileStartCreateAnim, PooledSound{.id = "gift_spawn_sfx"}};

constexpr std::string_view openState = "christmasGifts_open";

}  // namespace

void GiftTile::Describe(TypeBuilder<GiftTile>& type) {
    type.Field("giftDestroyEffect", &GiftTile::giftDestroyEffect).Field("modelAnimator", &GiftTile::modelAnimator);
}

void GiftTile::OnStart() {
    NormalTile::OnStart();
    RaiseOnGlobalGiftTileStartCreateAnim();
}

// Listeners hear of the end before the base class does its own part, so they get the gift ahead of
// that teardown.
void GiftTile::OnDestroy() {
    RaiseOnGiftTileDestroyed();
    NormalTile::OnDestroy();
}

// Only starts the opening state; the object stays until OnOpenAnimFinished. Without an animator
// nothing happens.
void GiftTile::DestroyGift() {
    if (modelAnimator) modelAnimator->Play(openState);
}

void GiftTile::DestroyPreviousTile() {
    if (replacedTile) replacedTile->Destroy();
}

void GiftTile::OnOpenAnimFinished() { Object().Destroy(); }

void GiftTile::LaunchGiftParticleEffect() {
    if (!giftDestroyEffect) return;
    const Ref<SceneObject> effect = Instantiate(giftDestroyEffect, Placement{.position = WorldPosition()});
    const Ref<DestroyEffect> timing = effect->GetComponent<DestroyEffect>();
    // The effect is an object of its own, so it has to be given an end here; with no DestroyEffect
    // on it the delay is 0.
    effect->DestroyAfter(timing ? timing->lifeTime : 0);
}

// Needs the gift to still hold its cell, since the reward's place is read from there; with no cell
// or no renderer it does nothing.
void GiftTile::SpawnRewardTile() {
    const Ref<Match3BoardPiece>& cell = BoardPiece();
    const Ref<Match3BoardRenderer> renderer = Match3BoardRenderer::Instance();
    if (!cell || !renderer) return;
    const BoardCoord place = cell->BoardPosition();
    // An unset type fails the first test. So RowDestroyTile with a colour gives a line destroyer
    // of that colour, while an unset or plain type gives a colourless colour bomb.
    const bool isLineOrBomb = nextType && (nextType == TileType(TileSpawnType::BombTile) ||
                                           nextType == TileType(TileSpawnType::RowDestroyTile) ||
                                           nextType == TileType(TileSpawnType::ColumnDestroyTile));
    if (!isLineOrBomb) {
        renderer->SpawnSpecificTileAt(place, TileSpawnType::ColorBombTile, TileColorType::None);
        return;
    }
    if (const Ref<NormalTile> reward = renderer->SpawnSpecificTileAt(place, nextType, nextColor)) {
        reward->SetTileColor(nextColor);
        reward->UpdateMaterial();
    }
}

void GiftEffectAnimationController::Describe(TypeBuilder<GiftEffectAnimationController>& type) {
    type.Method("OnSpawnAnimFinished", &GiftEffectAnimationController::OnSpawnAnimFinished)
        .Method("DestroyPreviousTile", &GiftEffectAnimationController::DestroyPreviousTile)
        .Method("DestroyGift", &GiftEffectAnimationController::DestroyGift)
        .Method("LaunchGiftParticleEffect", &GiftEffectAnimationController::LaunchGiftParticleEffect)
        .Method("SpawnRewardTile", &GiftEffectAnimationController::SpawnRewardTile);
}

void GiftEffectAnimationController::OnWake() { giftTile = Object().GetComponentInParent<GiftTile>(); }

void GiftEffectAnimationController::OnSpawnAnimFinished() {
    if (giftTile) giftTile->RaiseOnGiftTileCreated();
}

void GiftEffectAnimationController::DestroyPreviousTile() {
    if (giftTile) giftTile->DestroyPreviousTile();
}

// Goes to the gift's OnOpenAnimFinished, which removes the object, and not to its method of the
// same name, which would play the opening again.
void GiftEffectAnimationController::DestroyGift() {
    if (giftTile) giftTile->OnOpenAnimFinished();
}

void GiftEffectAnimationController::LaunchGiftParticleEffect() {
    if (giftTile) giftTile->LaunchGiftParticleEffect();
}

void GiftEffectAnimationController::SpawnRewardTile() {
    if (giftTile) giftTile->SpawnRewardTile();
}

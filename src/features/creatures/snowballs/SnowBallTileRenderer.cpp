/*
 * Shows a snowball's hits, its flight towards the moves and the label at the end. DoDestroyEffect
 * hides the ball and sends a separate snow object to the target; on landing it plays the label and
 * calls back, which lets the tile finish its removal. A count of flights, shared by all snowballs
 * of the level, spaces out balls that break together.
 */
#include "features/creatures/snowballs/SnowBallTileRenderer.h"

#include "board/turn/Match3BoardGameLogic.h"
#include "core/visual/tools/ProjectHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "features/creatures/snowballs/ExtraMovesEffect.h"
#include "features/creatures/snowballs/SnowBallTile.h"

REGISTER_TYPE(SnowBallTileRenderer, Component);

namespace {

// The count is the level's: one left over from a level that was quit must not delay the next one's flights.
int pendingEffects = 0;
Watch pendingEffectsLevel;

}  // namespace

void SnowBallTileRenderer::Describe(TypeBuilder<SnowBallTileRenderer>& type) {
    type.Field("movementDuration", &SnowBallTileRenderer::movementDuration)
        .Field("destroyEffectOffset", &SnowBallTileRenderer::destroyEffectOffset)
        .Field("destroyEffectPrefab", &SnowBallTileRenderer::destroyEffectPrefab)
        .Field("fallHitParticles", &SnowBallTileRenderer::fallHitParticles)
        .Field("extraMovesEffectPrefab", &SnowBallTileRenderer::extraMovesEffectPrefab)
        .Field("hitSprites", &SnowBallTileRenderer::hitSprites);
}

// A count stamped with another level's game logic reads as 0, and the next SetPendingEffects
// stamps it anew.
int SnowBallTileRenderer::PendingEffects() {
    return pendingEffectsLevel.Watches(Match3BoardGameLogic::Instance().Get()) ? pendingEffects : 0;
}

void SnowBallTileRenderer::SetPendingEffects(int value) {
    pendingEffectsLevel = Watch(Match3BoardGameLogic::Instance().Get());
    // The floor matters when a flight from a level already left lands late: its count reads as 0,
    // and 0 - 1 must not be stored.
    pendingEffects = std::max(0, value);
}

bool SnowBallTileRenderer::IsPortrait() { return Screen::Height() > Screen::Width(); }

void SnowBallTileRenderer::ShowHits(int hits) {
    const Ref<SpriteRenderer> sprite = GetComponent<SpriteRenderer>();
    // Hits beyond the last sprite keep showing the last one: with two sprites, hit 1 and hit 2
    // both use index 1.
    if (sprite && !hitSprites.empty())
        sprite->sprite = hitSprites.at(Clamp<std::size_t>(hits, 0, hitSprites.size() - 1));
}

void SnowBallTileRenderer::DoDestroyEffect(Vec3 destination, std::function<void()> onDone) {
    Sound::Post("sfx_qzv_snowball_destruccion");
    SetPendingEffects(PendingEffects() + 1);
    // Read after the increase, so this ball counts itself: the first waits 0.15 seconds, a second
    // one started meanwhile 0.3, a third 0.45.
    const int flying = PendingEffects();

    // The snow is made without the ball as its parent, so it stays visible when the ball's object
    // is switched off below.
    destroyEffect = Instantiate(destroyEffectPrefab);
    destroyEffectAnimator = destroyEffect->GetComponentInChildren<Animator>();
    if (IsPortrait()) destroyEffect->SetLocalEulerAngles({0, 180, 0});
    destroyEffect->SetPosition(Object().Position() + destroyEffectOffset);
    Object().SetActive(false);

    Tween::On(destroyEffect, movementDuration)
        .Position(destination)
        .Delay(static_cast<float>(flying) * 0.15f)
        .OnComplete([self = Ref<SnowBallTileRenderer>(*this), onDone = std::move(onDone)] {
            // The count drops and onDone runs even if this renderer has gone; otherwise later
            // flights would wait too long and the caller would never hear of the landing.
            SetPendingEffects(PendingEffects() - 1);
            if (self) {
                if (self->destroyEffectAnimator) self->destroyEffectAnimator->SetTrigger("startMove");
                self->DoExtraMovesEffect();
            }
            if (onDone) onDone();
        });
}

void SnowBallTileRenderer::DoExtraMovesEffect() {
    Sound::Post("sfx_qzv_snowball_add_movement");
    if (!destroyEffect || !extraMovesEffectPrefab) return;
    const Ref<SceneObject> label = ProjectHelpers::InstantiateOnParent(extraMovesEffectPrefab, *destroyEffect);
    // The label hangs on snow that was itself turned by 180 in portrait; the second half turn
    // makes 360, so the text faces the player again.
    if (IsPortrait()) label->SetLocalEulerAngles({0, 180, 0});
    const Ref<ExtraMovesEffect> effect = label->GetComponent<ExtraMovesEffect>();
    effect->SetValue(std::to_string(SnowBallTile::EXTRA_MOVES));
    effect->PlayEffect({});
}

void SnowBallTileRenderer::PlayFallingEffect(bool isFalling) {
    // The particles mark the landing, so they play when isFalling is false, and true does nothing.
    if (!isFalling && fallHitParticles) fallHitParticles->Play();
}

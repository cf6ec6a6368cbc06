/*
 * Turns the calls of a sunflower tile into animator parameters, sounds and effect objects. A spin
 * cuts the object loose from its parent and starts EndSpin, which waits for destroyTime, shows the
 * burst and destroys the object. The animator, the effects and the sound manager are each tested
 * before use, so one that is not there is passed over.
 */
#include "features/objects/sunflower/SunflowerTileRenderer.h"

#include "core/extensions/ParticleSystemExtension.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "services/audio/SoundManager.h"

REGISTER_TYPE(SunflowerTileRenderer, Component);

void SunflowerTileRenderer::Describe(TypeBuilder<SunflowerTileRenderer>& type) {
    type.Field("destroyTime", &SunflowerTileRenderer::destroyTime)
        .Field("sunflowerAnimator", &SunflowerTileRenderer::sunflowerAnimator)
        .Field("destroyEffect", &SunflowerTileRenderer::destroyEffect)
        .Field("hitEffect", &SunflowerTileRenderer::hitEffect)
        .Field("spinEffect", &SunflowerTileRenderer::spinEffect);
}

void SunflowerTileRenderer::GrowSunflower(int state) {
    if (sunflowerAnimator) sunflowerAnimator->SetInteger("State", state);
}

void SunflowerTileRenderer::HitSunflower() {
    if (hitEffect) Instantiate(hitEffect, Placement{.position = Object().Position()})->DestroyAfter(1);
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->Play("sfx_hit");
    if (sunflowerAnimator) sunflowerAnimator->SetTrigger("Hit");
}

void SunflowerTileRenderer::SpinSunflower() {
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->Play("sfx_spin");
    // Detached so that the spin can play on when the tile is removed from the board.
    Object().SetParent(nullptr);
    if (spinEffect) spinEffect->SetActive(true);
    if (sunflowerAnimator) sunflowerAnimator->SetTrigger("Spin");
    StartRoutine(EndSpin());
}

Routine SunflowerTileRenderer::EndSpin() {
    co_await Seconds{destroyTime};
    // Comes before the object is destroyed, because the burst takes its position.
    DestroyEffect();
    Object().Destroy();
}

void SunflowerTileRenderer::DestroyEffect() {
    if (!destroyEffect) return;
    const Ref<SceneObject> burst = Instantiate(destroyEffect, Placement{.position = Object().Position()});
    // New particles stop, and the effect leaves this object, which EndSpin destroys right after.
    // The particles already in the air thus get up to one more second.
    if (spinEffect) {
        if (const Ref<ParticleSystem> particles = spinEffect->GetComponent<ParticleSystem>()) {
            ParticleSystemExtension::SetEmissionRate(*particles, 0);
        }
        spinEffect->DestroyAfter(1);
        spinEffect->SetParent(nullptr);
    }
    burst->DestroyAfter(1.5f);
}

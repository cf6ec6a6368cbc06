/*
 * Shows the basket's opening, closing and hits through sounds, animator changes and particles. The
 * methods share isOpen: OpenBasket writes it and passes it to the animator, and HitBasket does
 * nothing while it is false.
 */
#include "features/creatures/carrots/FrimblesCarrotBagRenderer.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "services/audio/SoundManager.h"

REGISTER_TYPE(FrimblesCarrotBagRenderer, Component);

void FrimblesCarrotBagRenderer::Describe(TypeBuilder<FrimblesCarrotBagRenderer>& type) {
    type.Field("basketAnimator", &FrimblesCarrotBagRenderer::basketAnimator)
        .Field("hitParticles", &FrimblesCarrotBagRenderer::hitParticles)
        .Field("delatyToDestroy", &FrimblesCarrotBagRenderer::delatyToDestroy)
        .Field("isOpen", &FrimblesCarrotBagRenderer::isOpen);
}

// The look starts as the field says, not as the animator's parameter defaults.
void FrimblesCarrotBagRenderer::OnStart() {
    if (basketAnimator) basketAnimator->SetBool("isOpen", isOpen);
}

void FrimblesCarrotBagRenderer::OpenBasket(bool open) {
    // Both sound tests compare the old isOpen with the new value, so they must come before the
    // assignment. A repeated call with the same value makes no sound.
    if (isOpen && !open) SoundManager::PlayInScene("sfx_qzv_cesta_cierra");
    if (!isOpen && open) SoundManager::PlayInScene("sfx_qzv_cesta_abre");
    isOpen = open;
    if (basketAnimator) basketAnimator->SetBool("isOpen", isOpen);
}

void FrimblesCarrotBagRenderer::HitBasket() {
    if (!isOpen) return;
    SoundManager::PlayInScene("sfx_qzv_cesta_golpe");
    if (basketAnimator) basketAnimator->SetTrigger("HitBasket");
    if (!hitParticles) return;
    // The effect is an object of its own, so it needs its own timed end.
    const Ref<SceneObject> effect = Instantiate(hitParticles, Placement{.position = Object().Position()});
    effect->DestroyAfter(delatyToDestroy);
}

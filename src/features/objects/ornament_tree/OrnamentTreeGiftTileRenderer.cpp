/*
 * Plays the hit sound and animation of a gift and holds the effect shown when it opens.
 */
#include "features/objects/ornament_tree/OrnamentTreeGiftTileRenderer.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "services/audio/SoundManager.h"

REGISTER_TYPE(OrnamentTreeGiftTileRenderer, Component);

void OrnamentTreeGiftTileRenderer::Describe(TypeBuilder<OrnamentTreeGiftTileRenderer>& type) {
    type.Field("destroyEffect", &OrnamentTreeGiftTileRenderer::destroyEffect);
}

// Inactive children are searched too, so an animator that is switched off at wake is still found.
// Without one, GiftMatched only plays the sound.
void OrnamentTreeGiftTileRenderer::OnWake() { animator = GetComponentInChildren<Animator>(Search::IncludeInactive); }

void OrnamentTreeGiftTileRenderer::GiftMatched() {
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->Play("sfx_qzv_gift_hit");
    if (animator) animator->SetBool("hit", true);
}

/*
 * Switches a troll's look between its boy and girl objects and passes the falling state on to the
 * animator of the one shown.
 */
#include "features/creatures/trollpairs/TrollPairsRenderer.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"

REGISTER_TYPE(TrollPairsRenderer, Component);

void TrollPairsRenderer::Describe(TypeBuilder<TrollPairsRenderer>& type) {
    type.Field("goMale", &TrollPairsRenderer::goMale)
        .Field("goFemale", &TrollPairsRenderer::goFemale)
        .Field("glow", &TrollPairsRenderer::glow)
        .Field("femColor", &TrollPairsRenderer::femColor)
        .Field("malColor", &TrollPairsRenderer::malColor);
}

int TrollPairsRenderer::SelectGender(int gender) {
    if (gender < 0) gender = Random::Range(0, 2);
    // Only 1 is female; 0 is male, as in the tile's HeartGender, which is cast to and from this
    // number.
    const bool isFemale = gender == 1;
    if (goMale) goMale->SetActive(!isFemale);
    if (goFemale) goFemale->SetActive(isFemale);
    const Ref<SceneObject>& shown = isFemale ? goFemale : goMale;
    animator = shown ? shown->GetComponent<Animator>() : nullptr;
    if (glow) glow->SetTint(isFemale ? femColor : malColor);
    return gender;
}

void TrollPairsRenderer::SetFalling(bool value) {
    // Without an animator isFalling stays unchanged, so the same value still gets through once
    // SelectGender has found one.
    if (isFalling == value || !animator) return;
    animator->SetBool("falling", value);
    isFalling = value;
}

/*
 * On each enabling, sets the glow to full, grows the object from zero scale and, after
 * flashLength, fades the glow and its colour back. With the default times it grows for 1 second
 * and then fades for 0.25. Without a renderer there is no material, and both the growth and the
 * flash are skipped.
 */
#include "core/visual/effects/SpawnFlash.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

REGISTER_TYPE(SpawnFlash, Component);

namespace {
constexpr std::string_view glowColor = "_GlowColor";
}

void SpawnFlash::Describe(TypeBuilder<SpawnFlash>& type) {
    type.Field("scaleTime", &SpawnFlash::scaleTime)
        .Field("scaleCurve", &SpawnFlash::scaleCurve)
        .Field("startColor", &SpawnFlash::startColor)
        .Field("flashLength", &SpawnFlash::flashLength)
        .Field("fadeTime", &SpawnFlash::fadeTime)
        .Field("glowProperty", &SpawnFlash::glowProperty);
}

void SpawnFlash::SpawnEffect() {
    if (!mat) return;
    mat->SetColor(glowColor, startColor);
    mat->SetFloat(glowProperty, 1);
    Object().SetLocalScale(Vec3(0));
    Tween::On(this, scaleTime).LocalScale(1).Eased(scaleCurve);
    CallAfter(flashLength, [this] { RestoreColor(); });
}

void SpawnFlash::RestoreColor() {
    if (!mat) return;
    Tween::On(this, fadeTime)
        .Value(1, 0, [this](float glow) { mat->SetFloat(glowProperty, glow); })
        .Value(mat->GetColor(glowColor), restingColor, [this](Color color) { mat->SetColor(glowColor, color); });
}

void SpawnFlash::OnEnable() {
    Init();
    SpawnEffect();
}

void SpawnFlash::Init() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    // Init runs from both OnEnable and OnStart. Without this check the second run would record the
    // flash colour as the resting one.
    if (mat || !renderer) return;
    mat = renderer->OwnMaterial();
    restingColor = mat->GetColor(glowColor);
}

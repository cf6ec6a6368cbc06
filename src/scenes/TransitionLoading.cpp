/*
 * Fades a canvas group by elapsed time and tells the renderer when it is fully opaque.
 */
#include "scenes/TransitionLoading.h"

#include "engine/Engine.h"
#include "engine/render/FrameRenderer.h"

REGISTER_TYPE(TransitionLoading, Component);

void TransitionLoading::Describe(TypeBuilder<TransitionLoading>& type) {
    type.Field("canvasGroup", &TransitionLoading::canvasGroup)
        .Field("loadingFadeTime", &TransitionLoading::loadingFadeTime);
}

Routine TransitionLoading::FadeIn() { return Fade(1, 0, 0); }

Routine TransitionLoading::FadeOut() { return Fade(0, 1, loadingFadeTime > 0 ? currentAlpha / loadingFadeTime : 0); }

Routine TransitionLoading::Fade(float from, float to, float timer) {
    while (timer < loadingFadeTime) {
        SetAlpha(currentAlpha = Lerp(from, to, timer / loadingFadeTime));
        co_await NextFrame{};
        timer += Time::Delta();
    }
    // The loop stops short of the end value, so it is set exactly here. With a fade time of 0 this
    // is the whole fade.
    SetAlpha(currentAlpha = to);
}

// Wholly opaque, the screen hides the scene beneath it.
void TransitionLoading::SetAlpha(float alpha) {
    canvasGroup->alpha = alpha;
    FrameRenderer::SetScreenCovered(alpha >= 1);
}

// A screen switched off while opaque would otherwise leave the scene marked as covered.
void TransitionLoading::OnDisable() { FrameRenderer::SetScreenCovered(false); }

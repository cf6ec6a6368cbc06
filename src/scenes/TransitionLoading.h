#pragma once

#include "engine/widgets/CanvasGroup.h"

/// A screen that fades in over the game and out again.
class TransitionLoading : public Component {
public:
    static void Describe(TypeBuilder<TransitionLoading>& type);

    /// Reveals the game.
    virtual Routine FadeIn();
    /// Covers the game.
    virtual Routine FadeOut();

    float Alpha() const { return canvasGroup->alpha; }
    void SetAlpha(float alpha);

protected:
    void OnDisable() override;

private:
    Routine Fade(float from, float to, float timer);

    Ref<CanvasGroup> canvasGroup;
    float loadingFadeTime = 0;
    float currentAlpha = 0;
};

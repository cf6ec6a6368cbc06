#pragma once

#include "engine/animation/Animator.h"
#include "scenes/LoadingAnimation.h"

/// A loading screen that plays a flourish before each fade.
class LoadingAnimationFlourish : public LoadingAnimation {
public:
    static void Describe(TypeBuilder<LoadingAnimationFlourish>& type);

    Routine FadeIn() override;
    Routine FadeOut() override;

private:
    void OnWake() override { Object().SetActive(false); }

    float delayIn = 0.1f;
    float delayOut = 1;
    Ref<Animator> vfxAnimator;
};

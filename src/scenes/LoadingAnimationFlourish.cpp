/*
 * Sets an animator trigger and waits before each of the base class's fades; the triggers are named
 * from the flourish's side, so revealing the game uses "Out" and covering it uses "In".
 */
#include "scenes/LoadingAnimationFlourish.h"

REGISTER_TYPE(LoadingAnimationFlourish, LoadingAnimation);

void LoadingAnimationFlourish::Describe(TypeBuilder<LoadingAnimationFlourish>& type) {
    type.Field("delayIn", &LoadingAnimationFlourish::delayIn)
        .Field("delayOut", &LoadingAnimationFlourish::delayOut)
        .Field("vfxAnimator", &LoadingAnimationFlourish::vfxAnimator);
}

Routine LoadingAnimationFlourish::FadeIn() {
    vfxAnimator->SetTrigger("Out");
    co_await Seconds{delayOut};
    co_await LoadingAnimation::FadeIn();
}

Routine LoadingAnimationFlourish::FadeOut() {
    vfxAnimator->SetTrigger("In");
    co_await Seconds{delayIn};
    co_await LoadingAnimation::FadeOut();
}

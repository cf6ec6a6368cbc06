/*
 * Moves a slider towards the current target in late frames and announces each redraw so that a
 * label can follow. A separate routine swaps in the glowing background for a time.
 */
#include "scenes/LoadingBarController.h"

REGISTER_TYPE(LoadingBarController, Component);

void LoadingBarController::Describe(TypeBuilder<LoadingBarController>& type) {
    type.Field("beautySlider", &LoadingBarController::beautySlider)
        .Field("normalBackgroundImage", &LoadingBarController::normalBackgroundImage)
        .Field("glowingBackgroundImage", &LoadingBarController::glowingBackgroundImage)
        .Field("glowTime", &LoadingBarController::glowTime);
}

void LoadingBarController::SetProgressTarget(float target) {
    // Going from 40 to 90 stores 50, so each frame adds 10. The floor keeps a tiny gap from giving
    // a tiny step.
    progressToAnimate = std::max(0.1f, target - progress);
    progressTarget = target;
}

void LoadingBarController::GlowBackground() {
    // An earlier glow left running would bring back the normal background partway through the new
    // one.
    glow.Stop();
    if (Object().IsActive()) glow = StartRoutine(Glow());
}

void LoadingBarController::OnSingletonAwake() {
    beautySlider->SetMinValue(0);
    beautySlider->SetMaxValue(full);
    beautySlider->SetValue(0);
    SetProgressTarget(0);
    GlowBackground();
    Object().SetActive(false);
}

void LoadingBarController::OnLateFrame() {
    constexpr float framesToTarget = 5;
    // Progress only rises here; a lower target leaves it where it is.
    if (progress < progressTarget) progress = std::min(progress + progressToAnimate / framesToTarget, progressTarget);
    UpdateLoadingBar();
    OnProgressShown.Raise();
}

Routine LoadingBarController::Glow() {
    normalBackgroundImage->SetActive(false);
    glowingBackgroundImage->SetActive(true);
    co_await Seconds{glowTime};
    normalBackgroundImage->SetActive(true);
    glowingBackgroundImage->SetActive(false);
}

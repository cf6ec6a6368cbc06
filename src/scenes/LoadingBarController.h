#pragma once

#include "core/singletons/SingletonBehaviour.h"
#include "engine/widgets/Slider.h"

/// The loading screen's bar. It runs from 0 to 100, and takes five frames to each new target.
class LoadingBarController : public SingletonBehaviour<LoadingBarController> {
public:
    static constexpr float full = 100;

    static void Describe(TypeBuilder<LoadingBarController>& type);

    /// The bar has been drawn anew for this frame, after every other per-frame update.
    Event<> OnProgressShown;

    float Progress() const { return progress; }
    void SetProgress(float value) { progress = value; }
    float ProgressTarget() const { return progressTarget; }
    void SetProgressTarget(float target);
    void GlowBackground();
    void UpdateLoadingBar() { beautySlider->SetValue(progress); }

private:
    void OnSingletonAwake() override;
    void OnLateFrame() override;
    Routine Glow();

    Ref<Slider> beautySlider;
    Ref<SceneObject> normalBackgroundImage;
    Ref<SceneObject> glowingBackgroundImage;
    float glowTime = 0;

    float progress = 0;
    float progressTarget = 0;
    float progressToAnimate = 0;
    RoutineHandle glow;
};

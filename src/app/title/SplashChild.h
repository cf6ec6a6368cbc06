#pragma once

#include "engine/widgets/Image.h"

/// One splash image, which fades in, stays a while and fades out.
class SplashChild : public Component {
public:
    static void Describe(TypeBuilder<SplashChild>& type);

    void ShowAnimation();
    void ForceHide();
    float GetTotalTime() const { return startTime + fadeInTime + showTime + fadeOutTime; }

private:
    void OnWake() override;
    Routine Animate();
    Routine CrossFade(float alpha, float seconds);

    float startTime = 0.2f;
    float fadeInTime = 0.5f;
    float showTime = 1;
    float fadeOutTime = 0.5f;
    Ref<Image> logo;
};

#pragma once

#include "ui/blocks/AnimationWrapper.h"
#include "ui/blocks/PlayableBlock.h"
#include "ui/blocks/RenderWrapper.h"

/// A text that fades in and out through two clips of its own clip player. It starts unseen.
class TextBlock : public PlayableBlock {
public:
    static constexpr float DEFAULT_ANIMATION_TIME = -1.0f;

    static void Describe(TypeBuilder<TextBlock>& type);

    void OnWake() override;
    /// Over `time` seconds: 0 is at once, and below 0 the clip's own length.
    void FadeIn(float time);
    void FadeOut(float time);
    /// As `PlayNextChild`, fading the chosen child in.
    bool FadeInNextChild(float time);

    /// Only goes on with a fade that was paused.
    void PlaySelf() override;
    void StopSelf() override;
    void PauseSelf() override;
    bool IsPlayingSelf() const override;
    bool IsPausedSelf() const override;

private:
    /// Plays the current fade unless the text is already where it leads, and watches it to its end.
    void PlayFadeAnimation(float time);
    void SetSpeedBasedOnDuration(const std::string& clip, float time);

    std::string animFadeIn = "Text_Fade_In";
    std::string animFadeOut = "Text_Fade_Out";
    std::string currentAnimation;
    float animSpeedBeforePause = 1;
    Ref<AnimationWrapper> cachedAnimWrapper;
    Ref<RenderWrapper> cachedRenderWrapper;
    Ref<Component> cachedAnimation;
    Ref<Component> cachedRender;
};

#pragma once

#include "engine/animation/Clip.h"
#include "ui/blocks/AnimationWrapper.h"
#include "ui/blocks/PlayableBlock.h"

/// Plays one clip on the clip player of another object, after a delay if it has one.
class AnimationBlock : public PlayableBlock {
public:
    static void Describe(TypeBuilder<AnimationBlock>& type);

    void OnWake() override;
    void PlaySelf() override;
    void StopSelf() override;
    void PauseSelf() override;
    bool IsPlayingSelf() const override;
    bool IsPausedSelf() const override;
    bool IsLoopedSelf() const override;

    void PlayAnimation();

private:
    bool IsPending() const { return HasPendingCall("PlayAnimation"); }

    AssetRef<Clip> animationFile;
    float startDelay = 0;
    Ref<SceneObject> animationSource;
    Ref<AnimationWrapper> cachedAnimWrapper;
    Ref<Component> cachedAnimation;
    float animSpeedBeforePause = 1;
};

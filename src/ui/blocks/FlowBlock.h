#pragma once

#include "ui/blocks/AnimationBlock.h"

/// A block that goes through an intro, an idle and an outro, each with an animation of its own.
class FlowBlock : public PlayableBlock {
public:
    NAMED_MEMBER_ENUM(FlowState, Intro, Idle, Outro);

    static void Describe(TypeBuilder<FlowBlock>& type);

    FlowState State() const { return state; }
    /// Also makes the animation of that state the current one.
    void SetState(FlowState value);
    /// Intro to idle, idle to outro; an outro stays.
    void AdvanceFlow();
    /// Enters the state and plays the block.
    virtual void PlayState(FlowState value);

    void OnWake() override;
    void PlaySelf() override;
    void StopSelf() override;
    void PauseSelf() override;
    bool IsPlayingSelf() const override;
    bool IsPausedSelf() const override;

protected:
    Ref<AnimationBlock> introAnimation;
    Ref<AnimationBlock> idleAnimation;
    Ref<AnimationBlock> outroAnimation;
    Ref<AnimationBlock> currentAnimation;
    FlowState state = FlowState::Intro;

private:
    void OnAnimationFinished(PlayableBlock& block);
};

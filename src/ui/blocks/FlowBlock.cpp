/*
 * Plays one of three animations, chosen by the flow state. SetState keeps `state` and
 * `currentAnimation` in step, and playing, stopping, pausing and the queries all go to
 * `currentAnimation`. A state without an animation plays nothing and counts as neither playing nor
 * paused.
 */
#include "ui/blocks/FlowBlock.h"

#include "engine/Engine.h"

REGISTER_TYPE(FlowBlock, PlayableBlock);

void FlowBlock::Describe(TypeBuilder<FlowBlock>& type) {
    type.Field("introAnimation", &FlowBlock::introAnimation)
        .Field("idleAnimation", &FlowBlock::idleAnimation)
        .Field("outroAnimation", &FlowBlock::outroAnimation);
}

void FlowBlock::SetState(FlowState value) {
    // Only swaps the reference: the earlier animation is not stopped, and from here on StopSelf
    // and PauseSelf reach the new one.
    state = value;
    switch (value) {
        case FlowState::Intro: currentAnimation = introAnimation; break;
        case FlowState::Idle: currentAnimation = idleAnimation; break;
        case FlowState::Outro: currentAnimation = outroAnimation; break;
    }
}

void FlowBlock::AdvanceFlow() {
    // The else keeps one call to one step; otherwise an intro would run through idle to outro at
    // once. Nothing is played here.
    if (state == FlowState::Intro) {
        SetState(FlowState::Idle);
    } else if (state == FlowState::Idle) {
        SetState(FlowState::Outro);
    }
}

void FlowBlock::PlayState(FlowState value) {
    SetState(value);
    PlayableBlock::Play();
}

void FlowBlock::OnWake() {
    PlayableBlock::OnWake();
    // `state` starts as Intro, but `currentAnimation` is empty until this call sets it.
    SetState(FlowState::Intro);
}

void FlowBlock::PlaySelf() {
    if (!currentAnimation) return;
    currentAnimation->Play();
    // Removing the handler first keeps a single subscription when the same animation is played
    // again before it finishes.
    currentAnimation->OnPlayingFinished.Unsubscribe(this, &FlowBlock::OnAnimationFinished);
    currentAnimation->OnPlayingFinished.Subscribe(this, &FlowBlock::OnAnimationFinished);
}

void FlowBlock::StopSelf() {
    if (currentAnimation) currentAnimation->Stop();
}

void FlowBlock::PauseSelf() {
    if (currentAnimation) currentAnimation->Pause();
}

bool FlowBlock::IsPlayingSelf() const { return currentAnimation && currentAnimation->IsPlaying(); }

bool FlowBlock::IsPausedSelf() const { return currentAnimation && currentAnimation->IsPaused(); }

void FlowBlock::OnAnimationFinished(PlayableBlock& block) {
    block.OnPlayingFinished.Unsubscribe(this, &FlowBlock::OnAnimationFinished);
}

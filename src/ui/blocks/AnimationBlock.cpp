/*
 * Drives one clip through AnimationWrapper, using the component looked up on waking. PlaySelf
 * either plays at once or leaves a delayed call by name, and that pending call counts as playing.
 * The speed returned by a pause is kept here and handed back on the next play.
 */
#include "ui/blocks/AnimationBlock.h"

#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"

REGISTER_TYPE(AnimationBlock, PlayableBlock);

void AnimationBlock::Describe(TypeBuilder<AnimationBlock>& type) {
    type.Field("animationFile", &AnimationBlock::animationFile)
        .Field("startDelay", &AnimationBlock::startDelay)
        .Field("animationSource", &AnimationBlock::animationSource)
        .Method("PlayAnimation", &AnimationBlock::PlayAnimation);
}

void AnimationBlock::OnWake() {
    PlayableBlock::OnWake();
    cachedAnimWrapper = AnimationWrapper::Instance();
    if (animationSource) cachedAnimation = cachedAnimWrapper->GetAnimationComponent(*animationSource);
    // The block brings its clip, so the player need not list it.
    const Ref<ClipPlayer> player = cachedAnimation.As<ClipPlayer>();
    // Blocks can share one player, so a clip it already has under this name is not added twice.
    if (player && animationFile && !player->HasClip(animationFile->PlayName())) player->AddClip(animationFile);
}

void AnimationBlock::PlaySelf() {
    if (!animationFile || !cachedAnimation) return;
    if (startDelay <= 0) {
        PlayAnimation();
    } else {
        // The same string serves to cancel the call and to ask whether it is pending, so all its
        // uses must change together.
        CallAfter(startDelay, "PlayAnimation");
    }
}

void AnimationBlock::PlayAnimation() {
    if (animationFile && cachedAnimation) {
        cachedAnimWrapper->PlayAnimation(cachedAnimation, animationFile->PlayName(), animSpeedBeforePause);
    }
}

void AnimationBlock::StopSelf() {
    CancelCalls("PlayAnimation");
    cachedAnimWrapper->StopAnimation(cachedAnimation);
    // A speed kept from an earlier pause must not carry over into the next play.
    animSpeedBeforePause = 1;
}

void AnimationBlock::PauseSelf() {
    // A pause during the delay drops the call; the next PlaySelf counts the whole delay again.
    CancelCalls("PlayAnimation");
    animSpeedBeforePause = cachedAnimWrapper->PauseAnimation(cachedAnimation);
}

bool AnimationBlock::IsPlayingSelf() const {
    if (!cachedAnimation) return false;
    return IsPending() || cachedAnimWrapper->IsAnimationPlaying(cachedAnimation);
}

bool AnimationBlock::IsPausedSelf() const {
    if (!cachedAnimation || IsPending()) return false;
    return cachedAnimWrapper->IsAnimationPaused(cachedAnimation);
}

bool AnimationBlock::IsLoopedSelf() const { return cachedAnimWrapper->IsAnimationLooped(cachedAnimation); }

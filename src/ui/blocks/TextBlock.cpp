/*
 * Fades text in and out with animation clips stretched to a requested duration. A leaf picks a
 * clip, checks its alpha, sets the clip's speed and starts the inherited finish watch; a parent
 * passes the fade on to its children. currentAnimation remembers the clip, so a paused fade can be
 * resumed by PlaySelf.
 */
#include "ui/blocks/TextBlock.h"

#include "engine/Engine.h"

REGISTER_TYPE(TextBlock, PlayableBlock);

void TextBlock::Describe(TypeBuilder<TextBlock>& type) {
    type.Field("animFadeIn", &TextBlock::animFadeIn).Field("animFadeOut", &TextBlock::animFadeOut);
}

void TextBlock::OnWake() {
    PlayableBlock::OnWake();
    // A parent leaves the wrappers and handles unset; only leaves use them.
    if (!children.empty()) return;
    cachedAnimWrapper = AnimationWrapper::Instance();
    cachedRenderWrapper = RenderWrapper::Instance();
    cachedAnimation = cachedAnimWrapper->GetAnimationComponent(Object());
    cachedRender = cachedRenderWrapper->GetRenderComponent(Object());
    if (cachedRender) {
        // Starts invisible, which also lets the first fade-in pass the alpha test in
        // PlayFadeAnimation.
        cachedRenderWrapper->ChangeAlpha(cachedRender, 0);
    } else {
        Log::Warning("TextBlock: {} doesn't have a renderer!", Object().Name());
    }
}

void TextBlock::FadeIn(float time) {
    currentAnimation = animFadeIn;
    SendEvents("FadeIn");
    if (children.empty()) {
        SetActiveBlocks();
        PlayFadeAnimation(time);
        return;
    }
    while (FadeInNextChild(time) && parseType == ParseType::All) continue;
}

bool TextBlock::FadeInNextChild(float time) {
    SetActiveBlocks();
    Ref<TextBlock> child;
    const bool more = Parse(child);
    // Parse fills a TextBlock handle, which is copied to playingChild because ListenToChild
    // subscribes through that field.
    playingChild = child;
    continueParse = more;
    if (!child) return false;
    child->FadeIn(time);
    if (parseType == ParseType::All && more) return true;
    ListenToChild();
    return more;
}

void TextBlock::FadeOut(float time) {
    currentAnimation = animFadeOut;
    SendEvents("FadeOut");
    if (children.empty()) {
        SetActiveBlocks();
        PlayFadeAnimation(time);
        return;
    }
    for (const Ref<PlayableBlock>& child : PlayableChildren()) {
        // Playable children that are not text are passed over.
        if (const Ref<TextBlock> text = child.As<TextBlock>()) text->FadeOut(time);
    }
}

void TextBlock::PlayFadeAnimation(float time) {
    if (cachedAnimation && cachedRender) {
        const float alpha = cachedRenderWrapper->GetAlpha(cachedRender);
        // The direction is told by the clip's name, so the two clips need different names.
        const bool fadesIn = currentAnimation == animFadeIn;
        // Fades only from the opposite end: a fade-in runs at alpha 0, but at 0.5 neither
        // direction starts.
        if ((fadesIn && alpha < 0.1f) || (!fadesIn && alpha > 0.9f)) {
            SetSpeedBasedOnDuration(currentAnimation, time);
            cachedAnimWrapper->PlayAnimation(cachedAnimation, currentAnimation, 1);
        }
    }
    // Runs even when the fade was skipped, so that a listening parent still gets its finish.
    StartCheckPlaying();
}

void TextBlock::SetSpeedBasedOnDuration(const std::string& clip, float time) {
    const float length = cachedAnimWrapper->GetAnimationLength(cachedAnimation, clip, true);
    float speed = 1;
    // A clip of 0.5 seconds asked to take 2 runs at speed 0.25. A time of 0 makes it practically
    // instant, and a negative time keeps the normal speed.
    if (time > 0) {
        speed = length / time;
    } else if (time == 0) {
        speed = length * 10000;
    }
    cachedAnimWrapper->SetAnimationSpeed(cachedAnimation, clip, speed);
}

// Only resumes a paused fade, at the speed it had; new fades start through FadeIn and FadeOut.
void TextBlock::PlaySelf() {
    if (cachedAnimation && cachedAnimWrapper->IsAnimationPaused(cachedAnimation)) {
        cachedAnimWrapper->PlayAnimation(cachedAnimation, currentAnimation, animSpeedBeforePause);
    }
}

void TextBlock::StopSelf() {
    if (cachedAnimation) cachedAnimWrapper->StopAnimation(cachedAnimation);
}

void TextBlock::PauseSelf() {
    if (cachedAnimation) animSpeedBeforePause = cachedAnimWrapper->PauseAnimation(cachedAnimation);
}

bool TextBlock::IsPlayingSelf() const {
    return cachedAnimation && cachedAnimWrapper->IsAnimationPlaying(cachedAnimation);
}

bool TextBlock::IsPausedSelf() const {
    return cachedAnimation && cachedAnimWrapper->IsAnimationPaused(cachedAnimation);
}

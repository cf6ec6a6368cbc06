/*
 * Plays a tree of blocks and passes each finish upwards. A leaf starts its own media and a routine
 * that polls it every frame until it ends; a parent lets Parse pick a child, plays it and
 * subscribes to its finish. That finish either picks the next child or is raised as the parent's
 * own, so continueParse must hold Parse's latest answer.
 */
#include "ui/blocks/PlayableBlock.h"

#include "engine/Engine.h"

REGISTER_TYPE(PlayableBlock, Block);

void PlayableBlock::Play() {
    if (children.empty()) {
        continueParse = false;
        SetActiveBlocks();
        SendEvents("Play");
        PlaySelf();
        StartCheckPlaying();
        return;
    }
    while (PlayNextChild() && parseType == ParseType::All) continue;
}

// Under ParseType::All only the last child is listened to: if Parse yields three, the first two
// return true at once and the third's finish ends the parent.
bool PlayableBlock::PlayNextChild() {
    SetActiveBlocks();
    const bool more = Parse(playingChild);
    continueParse = more;
    if (!playingChild) return false;
    playingChild->Play();
    if (parseType == ParseType::All && more) return true;
    ListenToChild();
    return more;
}

void PlayableBlock::ListenToChild() {
    playingChild->OnPlayingFinished.Unsubscribe(this, &PlayableBlock::OnChildPlayingFinished);
    playingChild->OnPlayingFinished.Subscribe(this, &PlayableBlock::OnChildPlayingFinished);
}

void PlayableBlock::OnChildPlayingFinished(PlayableBlock& block) {
    block.OnPlayingFinished.Unsubscribe(this, &PlayableBlock::OnChildPlayingFinished);
    if (continueParse) {
        PlayNextChild();
        return;
    }
    OnPlayingFinished.Raise(*this);
    SendEvents("OnPlayingFinished");
}

Routine PlayableBlock::CheckPlaying() {
    // The frame's wait lets PlayNextChild subscribe after Play, even if the leaf has nothing to
    // play.
    co_await NextFrame{};
    while (IsPlayingSelf() || IsPausedSelf()) co_await NextFrame{};
    if (Time::Scale() <= 0.0001f) Log::Warning("Check playing in pause: {}", Object().Name());
    OnPlayingFinished.Raise(*this);
}

void PlayableBlock::StartCheckPlaying() {
    checkPlaying.Stop();
    checkPlaying = StartRoutine(CheckPlaying());
}

void PlayableBlock::Stop() {
    if (children.empty()) {
        // With the watch gone, a stopped leaf raises no finish.
        checkPlaying.Stop();
        StopSelf();
        return;
    }
    for (const Ref<PlayableBlock>& child : PlayableChildren()) child->Stop();
    continueParse = false;
}

void PlayableBlock::Pause() {
    if (children.empty()) {
        PauseSelf();
        return;
    }
    for (const Ref<PlayableBlock>& child : PlayableChildren()) child->Pause();
}

bool PlayableBlock::IsPlaying() const {
    if (children.empty()) return IsPlayingSelf();
    // continueParse covers the gap between one child's end and the next one's start.
    return std::ranges::any_of(PlayableChildren(), &PlayableBlock::IsPlaying) || continueParse;
}

bool PlayableBlock::IsPaused() const {
    if (children.empty()) return IsPausedSelf();
    return std::ranges::any_of(PlayableChildren(), &PlayableBlock::IsPaused);
}

bool PlayableBlock::IsLooped() const {
    if (children.empty()) return IsPlayingSelf() && IsLoopedSelf();
    return std::ranges::any_of(PlayableChildren(), &PlayableBlock::IsLooped);
}

std::vector<Ref<PlayableBlock>> PlayableBlock::PlayableChildren() const {
    std::vector<Ref<PlayableBlock>> playable;
    for (const Ref<Block>& child : children) {
        if (Ref<PlayableBlock> block = child.As<PlayableBlock>()) playable.push_back(std::move(block));
    }
    return playable;
}

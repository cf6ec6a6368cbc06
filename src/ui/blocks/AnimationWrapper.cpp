/*
 * Turns the generic component handle back into a ClipPlayer on each call, and treats a handle that
 * is no such player as having nothing to play. A paused clip is one that still plays, but at speed
 * 0: PauseAnimation sets that speed and returns the old one, which the caller must keep and pass
 * to PlayAnimation to go on.
 */
#include "ui/blocks/AnimationWrapper.h"

#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"

namespace {

ClipPlayer* PlayerOf(const Ref<Component>& component) { return component.As<ClipPlayer>().Get(); }

/// The state of the clip that plays, else of the default clip; null without either.
ClipState* CurrentState(ClipPlayer* player) {
    if (!player) return nullptr;
    // With several clips playing, the first in the player's list is taken.
    for (const AssetRef<Clip>& clip : player->Clips()) {
        if (clip && player->IsPlaying(clip->PlayName())) return &player->State(clip->PlayName());
    }
    return player->DefaultClip() ? &player->State() : nullptr;
}

}  // namespace

Ref<AnimationWrapper> AnimationWrapper::Instance() { return WorldState<AnimationWrapper>(); }

Ref<Component> AnimationWrapper::GetAnimationComponent(const SceneObject& object) {
    return object.GetComponent<ClipPlayer>();
}

void AnimationWrapper::PlayAnimation(const Ref<Component>& component, std::string_view name, float speedBeforePause) {
    ClipPlayer* player = PlayerOf(component);
    if (!player || !player->HasClip(name)) return;
    // Only a clip frozen by a pause gets its speed back. Paused at 1.5, it stands at 0 and is set
    // to 1.5 again here; a clip that runs, or has stopped, keeps the speed it has.
    if (player->IsPlaying(name) && player->State(name).speed == 0) player->State(name).speed = speedBeforePause;
    player->Play(name);
}

float AnimationWrapper::GetAnimationSpeed(const Ref<Component>& component, std::string_view name) {
    ClipPlayer* player = PlayerOf(component);
    // A 0 can mean a paused clip as well as a missing player or clip.
    return player && player->HasClip(name) ? player->State(name).speed : 0;
}

void AnimationWrapper::SetAnimationSpeed(const Ref<Component>& component, std::string_view name, float speed) {
    ClipPlayer* player = PlayerOf(component);
    if (player && player->HasClip(name)) player->State(name).speed = speed;
}

float AnimationWrapper::GetAnimationLength(const Ref<Component>& component, std::string_view name, bool ignoreSpeed) {
    ClipPlayer* player = PlayerOf(component);
    if (!player || !player->HasClip(name)) return 0;
    return ignoreSpeed ? player->Length(name) : player->Length(name) * player->State(name).speed;
}

void AnimationWrapper::StopAnimation(const Ref<Component>& component) {
    if (ClipPlayer* player = PlayerOf(component)) player->Stop();
}

float AnimationWrapper::PauseAnimation(const Ref<Component>& component) {
    ClipPlayer* player = PlayerOf(component);
    ClipState* state = CurrentState(player);
    // The state may be that of the default clip while nothing plays; without the second test, that
    // idle clip would be left at speed 0. A state also implies a player, so the order of the tests
    // matters.
    if (!state || !player->IsPlaying()) return 1;
    return std::exchange(state->speed, 0.0f);
}

bool AnimationWrapper::IsAnimationPlaying(const Ref<Component>& component) {
    const ClipPlayer* player = PlayerOf(component);
    return player && player->IsPlaying();
}

bool AnimationWrapper::IsAnimationPaused(const Ref<Component>& component) {
    ClipPlayer* player = PlayerOf(component);
    const ClipState* state = CurrentState(player);
    // Speed 0 alone is not a pause: the player must also be playing.
    return state && player->IsPlaying() && state->speed == 0;
}

bool AnimationWrapper::IsAnimationLooped(const Ref<Component>& component) {
    const ClipState* state = CurrentState(PlayerOf(component));
    if (!state) return false;
    const WrapMode wrap = state->wrap;
    // Hold counts as looped beside the two modes that repeat.
    return wrap == WrapMode::Loop || wrap == WrapMode::PingPong || wrap == WrapMode::Hold;
}

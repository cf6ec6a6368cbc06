/*
 * Restarts one named clip on the player beside it, then starts a routine that adds the frame time
 * to the clip's state and samples it, once a frame.
 */
#include "core/visual/motion/PlayAnimation.h"

#include "engine/Engine.h"

REGISTER_TYPE(PlayAnimation, Component);

namespace {
constexpr const char* clipName = "PauseFadeOut";
}

void PlayAnimation::Describe(TypeBuilder<PlayAnimation>& type) {
    type.Method("PlayTheAnimation", &PlayAnimation::PlayTheAnimation);
}

void PlayAnimation::PlayTheAnimation() {
    const Ref<ClipPlayer> player = GetComponent<ClipPlayer>();
    player->Stop();
    player->SetDefaultClip(clipName);
    player->State().SetNormalizedSpeed(1);
    player->Play();
    StartRoutine(AdvanceByHand(player));
}

// The player is taken by value, so the routine keeps its own reference while it is suspended. It
// ends when the clip is no longer playing or its time reaches its length.
Routine PlayAnimation::AdvanceByHand(Ref<ClipPlayer> player) {
    while (player->IsPlaying(clipName) && player->State(clipName).time < player->Length(clipName)) {
        player->State(clipName).time += Time::Delta();
        player->Sample();
        co_await NextFrame{};
    }
}

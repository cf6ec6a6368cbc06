/*
 * Chains clips by timers. PlayAnim fades a clip in and books PlayNext for the moment when that
 * clip has run its length, and PlayNext picks the following index and calls PlayAnim again.
 */
#include "core/visual/motion/AnimationSequencePlayer.h"

#include "core/events/BehaviourExtensions.h"
#include "engine/Engine.h"

REGISTER_TYPE(AnimationSequencePlayer, Component);

void AnimationSequencePlayer::Describe(TypeBuilder<AnimationSequencePlayer>& type) {
    type.Field("clips", &AnimationSequencePlayer::clips)
        .Field("sequence", &AnimationSequencePlayer::sequence)
        .Field("animationRoot", &AnimationSequencePlayer::animationRoot);
}

void AnimationSequencePlayer::PlayAnim(int index) {
    // A rejected index or an empty slot also books no successor, so the chain ends here.
    if (!anim || index < 0 || index >= std::ssize(clips) || !clips[index]) return;
    anim->CrossFade(clips[index]->PlayName());
    BehaviourExtensions::DoAfterSeconds(*this, clips[index]->Length(), [this] { PlayNext(); });
}

void AnimationSequencePlayer::OnWake() {
    if (!animationRoot) animationRoot = Object().Child(0);
    if (!animationRoot) return;
    anim = animationRoot->AddComponent<ClipPlayer>();
    for (const AssetRef<Clip>& clip : clips) anim->AddClip(clip);
}

void AnimationSequencePlayer::PlayNext() {
    if (sequence.empty()) return;
    // The index moves before it is used: with the sequence {0, 2, 1}, the clips after the first
    // are 2, 1, 0, 2 and so on.
    currentAnimIdx = (currentAnimIdx + 1) % sequence.size();
    anim->Stop();  // a clip that follows itself starts again
    PlayAnim(sequence[currentAnimIdx]);
}

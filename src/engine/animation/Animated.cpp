#include "engine/animation/Animated.h"

#include "engine/base/Guarded.h"
#include "engine/base/Time.h"
#include "engine/base/WorldState.h"
#include "engine/world/World.h"

/// The members in the order of their turns, and the lengths of the phase's frames that a resting member may owe.
struct AnimatedList {
    static constexpr std::size_t notWalking = ~std::size_t{0};
    /// Past this many frames kept, every resting member is handed its time and the record starts again.
    static constexpr std::size_t mostFramesKept = 1024;

    std::uint64_t FramesDone() const { return firstFrame + frameSeconds.size(); }
    void Forget();

    std::vector<Ref<Animated>> members;
    std::vector<float> frameSeconds;
    std::uint64_t firstFrame = 0;
    /// The turn being taken in this frame's phase, and the frame's length.
    std::size_t walking = notWalking;
    float walkingSeconds = 0;
};

void AnimatedList::Forget() {
    if (frameSeconds.size() < mostFramesKept) return;
    for (const Ref<Animated>& member : members) {
        if (const Animated* resting = member.Get(); resting && resting->isResting) resting->CatchUp();
    }
    firstFrame = FramesDone();
    frameSeconds.clear();
}

FRAME_STEP(Animation, Animated::AnimateAll);

void Animated::OnEnable() {
    if (std::exchange(isListed, true)) return;
    std::vector<Ref<Animated>>& members = WorldState<AnimatedList>().members;
    listedAt = members.size();
    members.emplace_back(this);
}

void Animated::OnDisable() { Stir(); }

void Animated::Rest() {
    const AnimatedList& list = WorldState<AnimatedList>();
    // Only in its own turn, whose time `Animate` has just passed.
    if (list.walking != listedAt || list.members[listedAt].Peek() != this) return;
    isResting = true;
    owedFrom = list.FramesDone() + 1;
}

void Animated::Stir() {
    CatchUp();
    isResting = false;
}

void Animated::CatchUp() const {
    if (!isResting) return;
    const AnimatedList& list = WorldState<AnimatedList>();
    const std::uint64_t done = list.FramesDone();
    if (owedFrom < done) {
        PassTime(std::span(list.frameSeconds).subspan(owedFrom - list.firstFrame));
        owedFrom = done;
    }
    // In this frame's phase, a turn that comes before the one being taken has been had already.
    if (owedFrom == done && list.walking != AnimatedList::notWalking && listedAt < list.walking) {
        PassTime(std::span(&list.walkingSeconds, 1));
        ++owedFrom;
    }
}

void Animated::AnimateAll() {
    AnimatedList& list = WorldState<AnimatedList>();
    std::vector<Ref<Animated>>& members = list.members;
    list.walkingSeconds = Time::Delta();
    // By index: an event may enable another, which is then posed before it is first drawn.
    for (list.walking = 0; list.walking < members.size(); ++list.walking) {
        Animated* member = members[list.walking].Get();
        if (!member) {
            // Gone before its turn, so this frame's time is not its own.
            if (Animated* gone = members[list.walking].Peek(); gone && gone->isResting) gone->Stir();
            continue;
        }
        if (member->isResting) continue;
        if (member->IsActiveAndEnabled()) {
            Guarded("animating", member, [member] { member->Animate(Time::Delta()); });
        } else {
            member->isListed = false;
            members[list.walking] = nullptr;
        }
    }
    list.walking = AnimatedList::notWalking;
    list.frameSeconds.push_back(list.walkingSeconds);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        Animated* member = members[i].Get();
        if (!member) continue;
        member->listedAt = kept;
        if (kept != i) members[kept] = std::move(members[i]);
        ++kept;
    }
    members.resize(kept);
    list.Forget();
}

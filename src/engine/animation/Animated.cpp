#include "engine/animation/Animated.h"

#include "engine/base/Guarded.h"
#include "engine/base/Time.h"
#include "engine/base/WorldState.h"
#include "engine/world/World.h"

namespace {

struct AnimatedList {
    std::vector<Ref<Animated>> members;
};

}  // namespace

FRAME_STEP(Animation, Animated::AnimateAll);

void Animated::OnEnable() {
    if (!std::exchange(isListed, true)) WorldState<AnimatedList>().members.emplace_back(this);
}

void Animated::AnimateAll() {
    std::vector<Ref<Animated>>& members = WorldState<AnimatedList>().members;
    // By index: an event may enable another, which is then posed before it is first drawn.
    for (std::size_t i = 0; i < members.size(); ++i) {
        Animated* member = members[i].Get();
        if (!member) continue;
        if (member->IsActiveAndEnabled()) {
            Guarded("animating", member, [member] { member->Animate(Time::Delta()); });
        } else {
            member->isListed = false;
            members[i] = nullptr;
        }
    }
    std::erase_if(members, [](const Ref<Animated>& member) { return !member; });
}

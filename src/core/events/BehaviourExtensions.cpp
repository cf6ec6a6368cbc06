/*
 * Starts routines on an owner that wait and then call back; the overloads without an owner only
 * create the routine.
 */
#include "core/events/BehaviourExtensions.h"

#include "core/events/ActionExtensions.h"
#include "engine/animation/ClipPlayer.h"

namespace BehaviourExtensions {

RoutineHandle DoAfterSeconds(Component& owner, float seconds, Callback action) {
    return owner.StartRoutine(DoAfterSeconds(seconds, std::move(action)));
}

RoutineHandle DoOnNextFrame(Component& owner, Callback action) {
    return owner.StartRoutine(DoOnNextFrame(std::move(action)));
}

RoutineHandle DoAnim(Component& owner, ClipPlayer& animation, std::string_view animName, Callback onFinish) {
    animation.Queue(animName, ClipPlayer::defaultFade);
    // The delay is the clip's length as read at this moment; playback itself is not watched.
    return DoAfterSeconds(owner, animation.Length(animName), std::move(onFinish));
}

// The callback is taken by value so that the routine holds its own copy across the wait, when a
// caller's variable may be gone.
Routine DoAfterSeconds(float seconds, Callback action) {
    co_await Seconds{seconds};
    ActionExtensions::SafeInvoke(action);
}

Routine DoOnNextFrame(Callback action) {
    co_await NextFrame{};
    ActionExtensions::SafeInvoke(action);
}

}  // namespace BehaviourExtensions

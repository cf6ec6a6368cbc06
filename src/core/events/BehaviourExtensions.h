#pragma once

#include "engine/Engine.h"

class ClipPlayer;

/// Delayed callbacks. Each is a routine of its owner, so it is dropped when that object is deactivated or destroyed.
namespace BehaviourExtensions {

RoutineHandle DoAfterSeconds(Component& owner, float seconds, Callback action);
RoutineHandle DoOnNextFrame(Component& owner, Callback action);
/// Queues a cross-fade to a clip, and calls back when the clip's length has passed.
RoutineHandle DoAnim(Component& owner, ClipPlayer& animation, std::string_view animName, Callback onFinish);

/// The routines themselves, for the caller to run.
Routine DoAfterSeconds(float seconds, Callback action);
Routine DoOnNextFrame(Callback action);

}  // namespace BehaviourExtensions

namespace ComponentExtensions {

/// Calls `action` with the `T` beside a component, when both are there.
template <class T, class Action>
void SafeComponentCall(const Ref<Component>& component, Action action) {
    if (const Ref<T> sibling = component ? component->GetComponent<T>() : nullptr) {
        action(*sibling);
    }
}

}  // namespace ComponentExtensions

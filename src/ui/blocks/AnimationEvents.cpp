/*
 * Turns an event's parameter string into a call on an AnimationController, which GetTargetAndBlock
 * finds while it fills in the block's name.
 */
#include "ui/blocks/AnimationEvents.h"

#include "engine/Engine.h"
#include "ui/blocks/AnimationController.h"

REGISTER_TYPE(AnimationEvents, Events);

void AnimationEvents::Describe(TypeBuilder<AnimationEvents>& type) {
    type.Method("Event_PlayAnimation", &AnimationEvents::Event_PlayAnimation);
}

void AnimationEvents::Event_PlayAnimation(const std::string& parameters) {
    Values values;
    std::string block;
    const Ref<AnimationController> controller = GetTargetAndBlock<AnimationController>(
        "Event_PlayAnimation(", parameters, ") does not contain animation block name parameter. Ignoring event.",
        values, block);
    // Without a controller the event ends here, and `block` is not used.
    if (controller) controller->PlayAnimation(block);
}

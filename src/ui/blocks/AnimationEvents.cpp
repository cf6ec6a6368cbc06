#include "ui/blocks/AnimationEvents.h"

#include "engine/Engine.h"
#include "ui/blocks/AnimationController.h"

REGISTER_TYPE(AnimationEvents, Events);

void AnimationEvents::Describe(TypeBuilder<AnimationEvents>& type) {
    type.Method("Event_PlayAnimation", &AnimationEvents::Event_PlayAnimation);
}

void AnimationEvents::Event_PlayAnimation(const std::string& parameters) {
    Values values;
    const Ref<AnimationController> controller = GetTargetAndValues<AnimationController>(parameters, values);
    if (!controller) {
        Log::Error("Event_PlayAnimation({}) does not contain target parameter or target not found. Ignoring event.",
                   parameters);
        return;
    }
    const auto block = values.find("block");
    if (block == values.end()) {
        Log::Error("Event_PlayAnimation({}) does not contain animation block name parameter. Ignoring event.",
                   parameters);
        return;
    }
    controller->PlayAnimation(block->second);
}

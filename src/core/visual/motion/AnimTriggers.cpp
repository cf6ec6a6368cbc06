/*
 * Looks up the particle system that a clip event names by id, and starts or stops it. The list is
 * filled in as data, and OnAnimTrigger, described as a method, searches it afresh for each event.
 */
#include "core/visual/motion/AnimTriggers.h"

#include "engine/Engine.h"

REGISTER_TYPE(AnimTriggers, Component);

void AnimTriggerInfo::Describe(TypeBuilder<AnimTriggerInfo>& type) {
    type.Field("id", &AnimTriggerInfo::id).Field("particleSystem", &AnimTriggerInfo::particleSystem);
}

void AnimTriggers::AnimEvent::Describe(TypeBuilder<AnimEvent>& type) {
    type.Field("id", &AnimEvent::id).Field("command", &AnimEvent::command);
}

void AnimTriggers::Describe(TypeBuilder<AnimTriggers>& type) {
    type.Field("animTriggerInfos", &AnimTriggers::animTriggerInfos)
        .Method("OnAnimTrigger", &AnimTriggers::OnAnimTrigger);
}

void AnimTriggers::OnAnimTrigger(const AnimEvent& animEvent) {
    const auto info = std::ranges::find(animTriggerInfos, animEvent.id, &AnimTriggerInfo::id);
    // The first entry with the id wins, so a later duplicate is not reached. An unknown id or an
    // empty reference ends here silently.
    if (info == animTriggerInfos.end() || !info->particleSystem) return;
    if (animEvent.command == "stop") {
        info->particleSystem->Stop();
    } else {
        info->particleSystem->Play();
    }
}

/*
 * Fills the goal slots with what each goal asks for, not with progress, then reports the intro as
 * shown.
 */
#include "level/hud/ObjectiveSlide.h"

#include "engine/Engine.h"
#include "level/Funnel.h"

REGISTER_TYPE(ObjectiveSlide, Component);

void ObjectiveSlide::Describe(TypeBuilder<ObjectiveSlide>& type) {
    type.Field("objectivesRewardGroup", &ObjectiveSlide::objectivesRewardGroup);
}

void ObjectiveSlide::UpdateLabels() const {
    objectivesRewardGroup->Show(false);
    Funnel::Report(Funnel::Moment::IntroShown);
}

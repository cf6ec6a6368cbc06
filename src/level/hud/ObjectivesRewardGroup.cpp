/*
 * Pairs slots with the level's goals by index and hides the slots that are left over.
 */
#include "level/hud/ObjectivesRewardGroup.h"

#include "engine/Engine.h"
#include "level/CurrentLevel.h"

REGISTER_TYPE(ObjectivesRewardGroup, Component);

void ObjectivesRewardGroup::Describe(TypeBuilder<ObjectivesRewardGroup>& type) {
    type.Field("slots", &ObjectivesRewardGroup::slots);
}

void ObjectivesRewardGroup::Show(bool isDisplayingCurrentvalue) const {
    const WinConditionList& goals = CurrentLevel::Goals();
    for (int index = 0; index < std::ssize(slots); ++index) {
        GoalSlot& slot = *slots[index];
        // Hidden first, whatever an earlier call left: with four slots and two goals, slots 2 and
        // 3 stay hidden.
        slot.Object().SetActive(false);
        if (index >= goals.GetNumConditions()) continue;
        slot.Show(index, isDisplayingCurrentvalue ? goals.GetFormattedNumberLeft(index, true)
                                                  : goals.GetObjectiveString(index));
        slot.SetChecked(goals.IsCompleted(index));
    }
}

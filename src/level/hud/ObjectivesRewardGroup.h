#pragma once

#include "level/hud/GoalSlot.h"

/// The level's goals side by side, the first on the right.
class ObjectivesRewardGroup : public Component {
public:
    static void Describe(TypeBuilder<ObjectivesRewardGroup>& type);

    /// With how far each has come, or else with what each asks for.
    void Show(bool isDisplayingCurrentvalue) const;

private:
    std::vector<Ref<GoalSlot>> slots;
};

#pragma once

#include "level/hud/ObjectivesRewardGroup.h"

/// The band that carries the goals across the board as a level begins.
class ObjectiveSlide : public Component {
public:
    static void Describe(TypeBuilder<ObjectiveSlide>& type);

    void UpdateLabels() const;

private:
    Ref<ObjectivesRewardGroup> objectivesRewardGroup;
};

#pragma once

#include "board/goals/AbstractLoseCondition.h"
#include "board/goals/WinConditionList.h"

class LevelData;

/// Holds a level's goals and its limit, each on a child object.
class LevelProperties : public Component {
public:
    /// Makes the object under `parent`. Goals and limit wake only once all their fields are set.
    static Ref<LevelProperties> AddWinLoseCondition(const LevelData& level, SceneObject& parent);

    Ref<WinConditionList> winConditions;
    Ref<AbstractLoseCondition> loseConditions;
};

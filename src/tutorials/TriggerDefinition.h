#pragma once

#include <string>
#include <vector>

#include "engine/base/NamedEnum.h"
#include "ui/TutorialHooks.h"

class Json;

NAMED_ENUM(TriggerConditionType, LevelMin, HasCompletedTutorial);

/// One game moment that a trigger point waits for, with the texts that must come with it.
struct TriggerHook {
    TriggerHookType Type = TriggerHookType::None;
    std::vector<std::string> Datas;
};

/// A test on the player's progress.
struct TriggerCondition {
    TriggerConditionType Type = TriggerConditionType::LevelMin;
    std::vector<std::string> Datas;

    bool IsTrue() const;
};

/// When a trigger point fires: on any of its hooks, once all of its conditions hold.
class TriggerDefinition {
public:
    /// Read and kept, never weighed: every condition must hold.
    std::string CondOperator = "AND";
    std::vector<TriggerHook> Hooks;
    std::vector<TriggerCondition> Conditions;

    bool IsTriggered(TriggerHookType hook, const std::vector<std::string>& datas) const;
    /// `None` when the hook's name is unknown, and then nothing is added.
    TriggerHookType AddTriggerHook(const Json& object);
    /// Throws `JsonError` on a type of condition that it does not know.
    void AddCondition(const Json& object);
};

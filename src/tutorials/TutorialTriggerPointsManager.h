#pragma once

#include "core/singletons/SingletonBehaviour.h"
#include "tutorials/Tutorial.h"
#include "ui/TutorialHooks.h"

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

/// Maps the game's moments to the tutorials that they start, as the configuration says.
class TutorialTriggerPointsManager : public SingletonBehaviour<TutorialTriggerPointsManager> {
public:
    static void Describe(TypeBuilder<TutorialTriggerPointsManager>& type);

    /// Rebuilt whenever the configuration tables are read; a bad row is logged and skipped.
    void Initialize();
    void OnTrigger(TriggerHookType hook, const std::vector<std::string>& datas = {});
    static std::optional<Tutorial::ID> GetIdFromPrefixedTutoName(std::string_view name);
    TriggerDefinition CreateTriggerDefinition(const Json& object, const std::string& point);

    const std::map<std::string, Tutorial::ID, std::less<>>& Mappings() const { return tutorialMappings; }
    const std::map<std::string, TriggerDefinition, std::less<>>& Triggers() const { return tutorialTriggers; }

private:
    void OnSingletonAwake() override { Initialize(); }

    std::map<std::string, Tutorial::ID, std::less<>> tutorialMappings;
    std::map<std::string, TriggerDefinition, std::less<>> tutorialTriggers;
    // Ordered by the hook's value, and each list in the order of the rows.
    std::map<TriggerHookType, std::vector<std::string>> triggerPointsFromHooks;
};

#pragma once

#include "core/singletons/SingletonBehaviour.h"
#include "tutorials/TriggerDefinition.h"
#include "tutorials/Tutorial.h"
#include "ui/TutorialHooks.h"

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

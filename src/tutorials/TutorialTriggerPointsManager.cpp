/*
 * Turns configuration rows into three tables and uses them to pick a tutorial when the game
 * reports a hook. Initialize maps each trigger point to its tutorial and to its definition, while
 * CreateTriggerDefinition also lists the point under its hooks. OnTrigger follows them from hook
 * to points, tests each definition, and passes the mapped tutorial to TutorialManager.
 */
#include "tutorials/TutorialTriggerPointsManager.h"

#include "data/ConfigManager.h"
#include "tutorials/TutorialManager.h"

REGISTER_TYPE(TutorialTriggerPointsManager, Component);

namespace {

// Only the first member counts, and its key must match whole: an object that has "Trigger" as its
// second member is refused, and so is one that begins with "Triggers".
bool StartsWith(const Json& object, std::string_view key) {
    return object.IsObject() && !object.Members().empty() && object.Members().front().key == key;
}

}  // namespace

void TutorialTriggerPointsManager::Describe(TypeBuilder<TutorialTriggerPointsManager>& type) {
    type.Method("Initialize", &TutorialTriggerPointsManager::Initialize);
}

void TutorialTriggerPointsManager::Initialize() {
    // All three are emptied together: emplace would keep old entries, and the hook lists would
    // name each point twice after a second read.
    tutorialMappings.clear();
    tutorialTriggers.clear();
    triggerPointsFromHooks.clear();

    for (const ConfigData::Row& row : ConfigManager::TutorialMappings()) {
        const std::optional<Tutorial::ID> id = GetIdFromPrefixedTutoName(row.id);
        const auto point = row.attributes.find("value");
        if (!id || point == row.attributes.end()) {
            Log::Warning("[TutorialTriggerPointsManager] Couldn't parse tutorial name : {}", row.id);
            continue;
        }
        // The point is the key and the row's id names the tutorial: id "Tuto_Dust" with value "P"
        // gives P to Dust. If two rows share a point, the first one stays.
        tutorialMappings.emplace(point->second, *id);
    }

    for (const ConfigData::Row& row : ConfigManager::TutorialTriggers()) {
        const auto value = row.attributes.find("value");
        if (value == row.attributes.end() || value->second.empty()) {
            Log::Warning("[DATA] NULL JSON");
            continue;
        }
        // One bad row is left out; the rows after it, and the readers after this one, go on.
        try {
            const Json object = Json::Parse(value->second);
            if (!object.IsObject() || object.Size() == 0) {
                Log::Warning("[DATA] NULL JsonDATA");
                continue;
            }
            // This call already writes to triggerPointsFromHooks. If it throws halfway, a hook may
            // list a point that has no definition, which OnTrigger passes over.
            TriggerDefinition definition = CreateTriggerDefinition(object, row.id);
            tutorialTriggers.emplace(row.id, std::move(definition));
        } catch (const JsonError& error) {
            Log::Error("[TutorialTriggerPointsManager] The trigger point {} is left out: {}", row.id, error.what());
        }
    }
}

std::optional<Tutorial::ID> TutorialTriggerPointsManager::GetIdFromPrefixedTutoName(std::string_view name) {
    const size_t prefix = name.find("Tuto_");
    if (prefix == std::string_view::npos) {
        Log::Error("[TutorialTriggerPointsManager] 'Tuto_' was not found in {}", name);
        return std::nullopt;
    }
    // The 5 is the length of "Tuto_", which may stand anywhere in the name: in "My_Tuto_Dust" it
    // is found at 3, and the text from 8 on is "Dust".
    const std::optional<Tutorial::ID> id = ParseEnum<Tutorial::ID>(name.substr(prefix + 5), true);
    // Count is an enum value but no tutorial. A name that did not parse is already empty and is
    // returned as such.
    if (id == Tutorial::ID::Count) return std::nullopt;
    return id;
}

TriggerDefinition TutorialTriggerPointsManager::CreateTriggerDefinition(const Json& object, const std::string& point) {
    TriggerDefinition definition;
    if (const Json* condOperator = object.Find("ConditionOperator"); condOperator && condOperator->IsString()) {
        definition.CondOperator = condOperator->AsString();
    }
    if (const Json* hooks = object.Find("Triggers"); hooks && hooks->IsArray()) {
        for (const Json& hook : hooks->Items()) {
            if (!StartsWith(hook, "Trigger")) continue;
            const TriggerHookType type = definition.AddTriggerHook(hook);
            if (type != TriggerHookType::None) {
                std::vector<std::string>& points = triggerPointsFromHooks[type];
                // The tables may be read before the point's row is stored: a point is listed once per hook.
                points.push_back(point);
            }
        }
    }
    if (const Json* conditions = object.Find("Conditions"); conditions && conditions->IsArray()) {
        for (const Json& condition : conditions->Items()) {
            if (StartsWith(condition, "Condition")) definition.AddCondition(condition);
        }
    }
    return definition;
}

// Sends at most one request per call: points are tried in row order, and the first with a mapping
// and a fulfilled definition ends the search.
void TutorialTriggerPointsManager::OnTrigger(TriggerHookType hook, const std::vector<std::string>& datas) {
    const auto points = triggerPointsFromHooks.find(hook);
    if (points == triggerPointsFromHooks.end()) return;
    for (const std::string& point : points->second) {
        const auto trigger = tutorialTriggers.find(point);
        const auto mapping = tutorialMappings.find(point);
        if (trigger == tutorialTriggers.end() || mapping == tutorialMappings.end()) continue;
        if (!trigger->second.IsTriggered(hook, datas)) continue;
        TutorialManager::Instance()->StartTutorial(mapping->second, {});
        return;
    }
}

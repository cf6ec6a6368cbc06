#include "tutorials/TutorialTriggerPointsManager.h"

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "tutorials/TutorialManager.h"

REGISTER_TYPE(TutorialTriggerPointsManager, Component);

namespace {

/// The values of an object's members after its first, as texts.
std::vector<std::string> DatasOf(const Json& object) {
    std::vector<std::string> datas;
    const std::vector<Json::Member>& members = object.Members();
    for (size_t index = 1; index < members.size(); ++index) {
        const Json& value = members[index].value;
        datas.push_back(value.IsString() ? value.AsString() : value.Dump());
    }
    return datas;
}

bool StartsWith(const Json& object, std::string_view key) {
    return object.IsObject() && !object.Members().empty() && object.Members().front().key == key;
}

}  // namespace

void TutorialTriggerPointsManager::Describe(TypeBuilder<TutorialTriggerPointsManager>& type) {
    type.Method("Initialize", &TutorialTriggerPointsManager::Initialize);
}

void TutorialTriggerPointsManager::Initialize() {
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
    const std::optional<Tutorial::ID> id = ParseEnum<Tutorial::ID>(name.substr(prefix + 5), true);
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

TriggerHookType TriggerDefinition::AddTriggerHook(const Json& object) {
    const Json& name = object.Members().front().value;
    const std::string text = name.IsString() ? name.AsString() : name.Dump();
    const std::optional<TriggerHookType> type = ParseEnum<TriggerHookType>(text, true);
    if (!type || *type == TriggerHookType::None) {
        Log::Warning("Unrecognized triggerHook type: {}", text);
        return TriggerHookType::None;
    }
    Hooks.push_back({*type, DatasOf(object)});
    return *type;
}

void TriggerDefinition::AddCondition(const Json& object) {
    const Json& name = object.Members().front().value;
    const std::string text = name.IsString() ? name.AsString() : name.Dump();
    const std::optional<TriggerConditionType> type = ParseEnum<TriggerConditionType>(text, true);
    if (!type) throw JsonError("unknown condition: " + text);
    Conditions.push_back({*type, DatasOf(object)});
}

bool TriggerDefinition::IsTriggered(TriggerHookType hook, const std::vector<std::string>& datas) const {
    const bool matched = std::ranges::any_of(
        Hooks, [&](const TriggerHook& candidate) { return candidate.Type == hook && candidate.Datas == datas; });
    if (!matched) return false;
    bool holds = true;
    for (const TriggerCondition& condition : Conditions) holds = condition.IsTrue() && holds;
    return holds;
}

bool TriggerCondition::IsTrue() const {
    switch (Type) {
        case TriggerConditionType::LevelMin: {
            const std::optional<int> level = Datas.empty() ? std::nullopt : Strings::ParseInt(Datas[0]);
            return level && GameManager::Instance()->Level() >= *level;
        }
        case TriggerConditionType::HasCompletedTutorial: {
            if (Datas.empty()) return false;
            const bool expected = !(Datas.size() >= 2 && (Datas[1] == "False" || Datas[1] == "false"));
            return TutorialManager::Instance()->HasCompletedTutorial(Datas[0]) == expected;
        }
    }
    Log::Warning("[TutorialTriggerPointsManager] Unknown Condition");
    return false;
}

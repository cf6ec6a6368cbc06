/*
 * Turns JSON objects into hooks and conditions, and weighs them when a game moment arrives. In
 * both kinds of object the value of the first member names the type and the values after it become
 * the data, whatever their keys, so the order of members matters.
 */
#include "tutorials/TriggerDefinition.h"

#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "tutorials/TutorialManager.h"

namespace {

/// The values of an object's members after its first, as texts.
std::vector<std::string> DatasOf(const Json& object) {
    std::vector<std::string> datas;
    const std::vector<Json::Member>& members = object.Members();
    // Starts past the naming member: an object with "LevelMin" first and the number 5 second gives
    // the single text "5".
    for (size_t index = 1; index < members.size(); ++index) {
        const Json& value = members[index].value;
        datas.push_back(value.IsString() ? value.AsString() : value.Dump());
    }
    return datas;
}

}  // namespace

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
    // The data must agree in number, order and text, so a hook without data does not match a
    // moment that brings some.
    const bool matched = std::ranges::any_of(
        Hooks, [&](const TriggerHook& candidate) { return candidate.Type == hook && candidate.Datas == datas; });
    if (!matched) return false;
    bool holds = true;
    // `IsTrue` stands to the left of `&&`, so each condition is evaluated even after one has
    // failed. Without conditions the result stays true.
    for (const TriggerCondition& condition : Conditions) holds = condition.IsTrue() && holds;
    return holds;
}

bool TriggerCondition::IsTrue() const {
    switch (Type) {
        case TriggerConditionType::LevelMin: {
            // A missing or unreadable number leaves no level, and the condition then fails.
            const std::optional<int> level = Datas.empty() ? std::nullopt : Strings::ParseInt(Datas[0]);
            return level && GameManager::Instance()->Level() >= *level;
        }
        case TriggerConditionType::HasCompletedTutorial: {
            if (Datas.empty()) return false;
            // Completion is expected unless the second text says otherwise. A JSON false arrives
            // here as "false", and the condition then holds while the tutorial is not completed.
            const bool expected = !(Datas.size() >= 2 && (Datas[1] == "False" || Datas[1] == "false"));
            return TutorialManager::Instance()->HasCompletedTutorial(Datas[0]) == expected;
        }
    }
    Log::Warning("[TutorialTriggerPointsManager] Unknown Condition");
    return false;
}

/*
 * Checks how tutorial data go from JSON to typed values, and from those to trigger definitions and
 * tables. The first tests call the readers directly: a value that cannot be read gives a default
 * or nothing, while an unknown condition throws. The last test feeds whole tables through
 * `ConfigManager` to the trigger points manager, where a bad row costs only itself.
 */
#include <gtest/gtest.h>

#include "data/ConfigManager.h"
#include "support/WorldTest.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialTriggerPointsManager.h"

namespace {

Json Step(std::string_view text) { return Json::Parse(text); }

// Numbers may also be written as texts, so "2.5" reads as 2.5 and "4" as 4. What does not fit
// gives false, 0, an empty list or an empty text instead of an exception, so callers cannot tell a
// malformed value from an absent one.
TEST(TutorialDataTest, ValuesAreReadByTheirTypesStrictly) {
    const Json step = Step(R"({"yes": true, "text": "true", "number": 1, "seconds": "2.5", "whole": 3,
                              "wholeText": "4", "fraction": "3.0", "names": ["a", 2], "notNames": "a"})");
    EXPECT_TRUE(Tutorial::GetBool(step, "yes"));
    EXPECT_FALSE(Tutorial::GetBool(step, "text")) << "only JSON's true counts";
    EXPECT_FALSE(Tutorial::GetBool(step, "number"));
    EXPECT_FALSE(Tutorial::GetBool(step, "absent"));
    EXPECT_FLOAT_EQ(Tutorial::GetFloat(step, "seconds"), 2.5f);
    EXPECT_FLOAT_EQ(Tutorial::GetFloat(step, "names"), 0);
    EXPECT_EQ(Tutorial::GetInt(step, "whole"), 3);
    EXPECT_EQ(Tutorial::GetInt(step, "wholeText"), 4);
    EXPECT_EQ(Tutorial::GetInt(step, "fraction"), 0) << "3.0 is no whole number";
    // Elements that are not texts are turned into texts: the number 2 becomes "2".
    EXPECT_EQ(Tutorial::GetArray(step, "names"), (std::vector<std::string>{"a", "2"}));
    EXPECT_TRUE(Tutorial::GetArray(step, "notNames").empty());
    EXPECT_EQ(Tutorial::GetString(step, "absent"), "");
}

// The result can be empty, which keeps "no cell" apart from the cell 0,0. Blanks around the
// numbers are allowed and so are negative numbers, but there must be exactly two whole ones, in a
// text.
TEST(TutorialDataTest, ACellIsAColumnAndARowAndAnythingElseIsNoCell) {
    const Json step = Step(R"({"good": "3,5", "spaced": " 1, 2 ", "negative": "-1,4", "three": "1,2,3",
                              "word": "a,1", "fraction": "1.5,2", "number": 7})");
    EXPECT_EQ(Tutorial::GetVector2(step, "good"), Vec2(3, 5));
    EXPECT_EQ(Tutorial::GetVector2(step, "spaced"), Vec2(1, 2));
    EXPECT_EQ(Tutorial::GetVector2(step, "negative"), Vec2(-1, 4));
    for (const char* malformed : {"three", "word", "fraction", "number", "absent"}) {
        EXPECT_FALSE(Tutorial::GetVector2(step, malformed)) << malformed;
    }
}

// The hook's name is read without regard to case, as "openmenu" shows, but its data are compared
// exactly and in full: one item missing, or one too many, and the hook does not match.
TEST(TutorialDataTest, AHookMatchesOnlyItsOwnDataAndAnUnknownOneIsLeftOut) {
    TriggerDefinition definition;
    EXPECT_EQ(definition.AddTriggerHook(Step(R"({"Trigger": "openmenu", "menu": "StarMenu"})")),
              TriggerHookType::OpenMenu);
    EXPECT_EQ(definition.AddTriggerHook(Step(R"({"Trigger": "EnterCastle"})")), TriggerHookType::EnterCastle);
    // The unknown hook is reported by the return value and is not stored, so the count below stays
    // at 2.
    EXPECT_EQ(definition.AddTriggerHook(Step(R"({"Trigger": "Sneeze"})")), TriggerHookType::None);
    EXPECT_EQ(definition.Hooks.size(), 2u);

    EXPECT_TRUE(definition.IsTriggered(TriggerHookType::OpenMenu, {"StarMenu"}));
    EXPECT_FALSE(definition.IsTriggered(TriggerHookType::OpenMenu, {}));
    EXPECT_FALSE(definition.IsTriggered(TriggerHookType::OpenMenu, {"starmenu"})) << "data are compared with case";
    EXPECT_FALSE(definition.IsTriggered(TriggerHookType::OpenMenu, {"StarMenu", "Again"}));
    // A hook that was given no data matches only a call without data.
    EXPECT_TRUE(definition.IsTriggered(TriggerHookType::EnterCastle, {}));
    EXPECT_FALSE(definition.IsTriggered(TriggerHookType::EnterCastle, {"Hall"}));
    EXPECT_FALSE(definition.IsTriggered(TriggerHookType::CloseMenu, {"StarMenu"}));
}

TEST(TutorialDataTest, AConditionOfAnUnknownKindIsAFaultOfItsRow) {
    TriggerDefinition definition;
    // The kind is read without regard to case, and the other member's value, here "3", goes into
    // `Datas` as a text.
    definition.AddCondition(Step(R"({"Condition": "levelmin", "level": "3"})"));
    ASSERT_EQ(definition.Conditions.size(), 1u);
    EXPECT_EQ(definition.Conditions[0].Type, TriggerConditionType::LevelMin);
    EXPECT_EQ(definition.Conditions[0].Datas, (std::vector<std::string>{"3"}));
    // Unlike an unknown hook this throws, so the whole row that holds the condition is given up.
    EXPECT_THROW(definition.AddCondition(Step(R"({"Condition": "Weather"})")), JsonError);
}

// The prefix is required, and the rest is matched without regard to case. "Count" is refused just
// as an unknown name is.
TEST(TutorialDataTest, APrefixedNameGivesItsTutorialOrNothing) {
    EXPECT_EQ(TutorialTriggerPointsManager::GetIdFromPrefixedTutoName("Tuto_Dust"), TutorialId::Dust);
    EXPECT_EQ(TutorialTriggerPointsManager::GetIdFromPrefixedTutoName("Tuto_dogemmatch"), TutorialId::DoGemMatch);
    EXPECT_FALSE(TutorialTriggerPointsManager::GetIdFromPrefixedTutoName("Dust"));
    EXPECT_FALSE(TutorialTriggerPointsManager::GetIdFromPrefixedTutoName("Tuto_Count"));
    EXPECT_FALSE(TutorialTriggerPointsManager::GetIdFromPrefixedTutoName("Tuto_Nothing"));
}

class TriggerTablesTest : public WorldTest {};

TEST_F(TriggerTablesTest, ABadRowIsLoggedAndLeftOutAndTheRowsAfterItAreStillRead) {
    // Two of these rows name the point "Good", and the other two have ids that give no tutorial.
    ConfigManager::TutorialMappings().Init(R"({"rows": [{"id": "Tuto_Dust", "value": "Good"},
        {"id": "Dust", "value": "Bad"}, {"id": "Tuto_Nothing", "value": "X"}, {"id": "Tuto_OpenShop", "value": "Good"}]})",
                                           {"id"}, "Mapping_");
    // The baker writes each row's value as a text.
    const auto row = [](std::string_view id, std::string_view value) {
        return Json::Object({{"id", std::string(id)}, {"value", std::string(value)}});
    };
    // Each value is JSON inside a text and is parsed on its own. "Broken" fails in that parse,
    // whereas "Weird" is well formed and fails only at its unknown condition.
    const Json triggers = Json::Array(
        {row("Broken", "{not json"), row("Weird", R"({"Conditions": [{"Condition": "Weather"}]})"), row("Empty", ""),
         row("Good", R"({"ConditionOperator": "OR", "Triggers": [{"Trigger": "OpenMenu", "menu": "StarMenu"}]})")});
    ConfigManager::TutorialTriggers().Init(Json::Object({{"rows", triggers}}).Dump(), {"id"}, "");

    // A new one builds its tables as it wakes, and again whenever the configuration is read.
    const Ref<TutorialTriggerPointsManager> triggerPoints = Spawn<TutorialTriggerPointsManager>();
    EXPECT_EQ(TakeErrors().size(), 3u);
    // Reading again must start from empty tables: it logs the same three errors and leaves one
    // mapping and one trigger, as before.
    triggerPoints->Initialize();
    EXPECT_EQ(TakeErrors().size(), 3u);
    ASSERT_EQ(triggerPoints->Mappings().size(), 1u);
    EXPECT_EQ(triggerPoints->Mappings().at("Good"), TutorialId::Dust) << "the first row naming a point wins";
    ASSERT_EQ(triggerPoints->Triggers().size(), 1u);
    const TriggerDefinition& good = triggerPoints->Triggers().at("Good");
    EXPECT_EQ(good.CondOperator, "OR");
    EXPECT_TRUE(good.IsTriggered(TriggerHookType::OpenMenu, {"StarMenu"}));
    // Warnings are taken without a check, as only the errors are counted here.
    TakeWarnings();
}

}  // namespace

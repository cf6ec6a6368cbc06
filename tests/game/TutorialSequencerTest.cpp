/*
 * Runs small tutorials written as JSON in the tests and checks how steps end, how requests queue
 * up and which buttons stay usable. Define replaces the shipped definitions and has to come before
 * StartTutorial; the tests then let time pass or force a step, and read the state from the manager
 * and the save. The last test defines nothing and looks at the shipped trigger tables instead.
 */
#include "data/ConfigManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/GameTest.h"
#include "save/SaveManager.h"
#include "tutorials/TutoStep.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialTriggerPointsManager.h"

namespace {

/// Tutorials of its own, run at the title, where nothing else starts one.
class TutorialSequencerTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        Do("until visible Play");
        Do("wait 1");
    }

    /// Replaces the shipped definitions with these, each a list of steps.
    static void Define(const std::vector<std::pair<TutorialId, std::string>>& tutorials) {
        Json rows = Json::Array();
        for (const auto& [id, steps] : tutorials) {
            // The definition's id carries the prefix "Tuto_", while the save uses the bare name,
            // as Completed does. The steps go in as a string, so they are JSON text inside a JSON
            // value.
            rows.Push(Json::Object({{"id", "Tuto_" + EnumName(id)}, {"value", steps}}));
        }
        ConfigManager::TutorialDefinitions().Init(Table(rows), {"id"}, "");
    }

    /// A data file of one table.
    static std::string Table(const Json& rows) { return Json::Object({{"rows", rows}}).Dump(); }

    static TutorialManager& Manager() { return *TutorialManager::Instance(); }
    // Counts from 1, so 0 is free to mean that no tutorial is running or that its object is
    // inactive.
    static int StepShown() {
        const Ref<Tutorial> current = Manager().GetCurrentTutorial();
        return current && current->Object().IsActive() ? current->NextStep() : 0;
    }
    static bool Completed(TutorialId id) { return SaveManager::Instance()->GetBool(EnumName(id)); }
};

TEST_F(TutorialSequencerTest, AStepEndsByItsTimerAndTheOtherTimerOfAStepThatIsLeftEndsNothing) {
    // The first step ends after 1 second, though its 90 frames would last 3 seconds at 30 frames a
    // second. The second then lasts until about 7 seconds, and the checks fall at 1.5, 4.5 and 7.
    // The third step has no timer and stays until it is skipped.
    Define({{TutorialId::Dust, R"([{"timeDisplayed": 1, "framesDisplayed": 90}, {"timeDisplayed": 6}, {}])"}});
    int calls = 0;
    Manager().StartTutorial(TutorialId::Dust, [&] { ++calls; });
    EXPECT_EQ(StepShown(), 1);
    Do("wait 1.5");
    EXPECT_EQ(StepShown(), 2);
    Do("wait 3");  // past the first step's frames
    EXPECT_EQ(StepShown(), 2) << "the first step's frame timer ended the second step";
    Do("wait 2.5");
    EXPECT_EQ(StepShown(), 3);

    Manager().ForceSkipStep();
    Do("wait 0.1");
    EXPECT_FALSE(Manager().IsInTutorial());
    EXPECT_TRUE(Completed(TutorialId::Dust));
    EXPECT_EQ(calls, 1);
    Manager().ForceSkipStep();  // with none running
    // The callback must not run for a refused start either, so the count stays at 1.
    Manager().StartTutorial(TutorialId::Dust, [&] { ++calls; });
    EXPECT_FALSE(Manager().IsInTutorial()) << "a completed tutorial started again";
    EXPECT_EQ(calls, 1);
}

TEST_F(TutorialSequencerTest, ARequestWaitsForTheRunningOneAndAStepThatAlwaysPlaysLeavesItNotCompleted) {
    Define({{TutorialId::Dust, R"([{"framesDisplayed": 1, "alwaysPlay": true}])"},
            {TutorialId::OpenShop, R"([{"forceNextStep": true}, {"timeDisplayed": 1}])"}});
    Manager().StartTutorial(TutorialId::Dust, {});
    // Asked for twice while the other is running, yet it may wait only once: when it starts below,
    // no second request may be left in the queue.
    Manager().StartTutorial(TutorialId::OpenShop, {});
    Manager().StartTutorial(TutorialId::OpenShop, {});
    Manager().StartTutorial(TutorialId::Dust, {});
    EXPECT_TRUE(Manager().HasQueuedTuto(TutorialId::OpenShop));
    EXPECT_EQ(Manager().GetCurrentTutorial()->Id(), TutorialId::Dust);

    Do("wait 0.2");
    EXPECT_FALSE(Completed(TutorialId::Dust));
    // The key exists although its value is false, so having played a tutorial and having completed
    // it are told apart.
    EXPECT_TRUE(SaveManager::Instance()->HasKey(EnumName(TutorialId::Dust)));
    ASSERT_TRUE(Manager().GetCurrentTutorial());
    EXPECT_EQ(Manager().GetCurrentTutorial()->Id(), TutorialId::OpenShop);
    // Only 0.2 seconds have passed and the second step lasts 1, so it is still showing.
    EXPECT_EQ(StepShown(), 2) << "a step that forces the next is left at once";
    EXPECT_FALSE(Manager().HasQueuedTuto(TutorialId::OpenShop));
}

TEST_F(TutorialSequencerTest, OnlyTheNamedButtonAnswersWhileTheStepShowsAndTheDimmedOnesComeBackAsTheyWere) {
    Define({{TutorialId::Dust, R"([{"onlyButtonsEnabled": ["Play"], "buttonToClick": "Play"}])"}});
    std::vector<Ref<Button>> others;
    // Collected before the tutorial starts, while the buttons are in their ordinary state. Hidden
    // buttons are left out.
    for (const Ref<Button>& button : SceneObject::CastAll<Button>(Scenes::AllComponents(Search::ActiveOnly))) {
        if (button->Object().Name() != "Play") others.push_back(button);
    }
    ASSERT_FALSE(others.empty());
    Manager().StartTutorial(TutorialId::Dust, {});
    for (const Ref<Button>& button : others) {
        EXPECT_FALSE(CanvasGroup::AllowsInteraction(button->Object())) << button->Object().Path();
        EXPECT_FLOAT_EQ(button->GetComponent<CanvasGroup>()->alpha, 0.5f);
    }
    // One that is hidden before the step ends still comes back.
    others.front()->Object().SetActive(false);
    // Finishes while the first button is inactive, so restoring must not be limited to the buttons
    // that are active at that moment.
    Manager().ForceFinish(true);
    others.front()->Object().SetActive(true);
    for (const Ref<Button>& button : others) {
        EXPECT_TRUE(CanvasGroup::AllowsInteraction(button->Object())) << button->Object().Path();
    }
    EXPECT_TRUE(Completed(TutorialId::Dust));
}

TEST_F(TutorialSequencerTest, TheHooksReachTheOneTriggerManagerThatHasTheShippedTables) {
    // Inactive components are included, so a second manager that is switched off would be found
    // too.
    const auto all = SceneObject::CastAll<TutorialTriggerPointsManager>(Scenes::AllComponents(Search::IncludeInactive));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front(), TutorialTriggerPointsManager::Instance());
    EXPECT_TRUE(Manager().IsAlive());
    // Every entry of the enum but one has a mapping, so a new tutorial id needs its own or this
    // fails.
    EXPECT_EQ(TutorialTriggerPointsManager::Instance()->Mappings().size(),
              EnumTable::Of<TutorialId>().Entries().size() - 1);
}

}  // namespace

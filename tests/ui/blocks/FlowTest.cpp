#include "engine/animation/Clip.h"
#include "support/WorldTest.h"
#include "ui/blocks/GenericSettings.h"
#include "ui/blocks/ScenesController.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FlowTest : public WorldTest {
protected:
    FlowTest() {
        Assets::Add(Clip::kind, "short", R"({"tracks": {"": {"offset.x": [[0, 0], [0.5, 1]]}}})");
        Assets::Add(Clip::kind, "long", R"({"tracks": {"": {"offset.x": [[0, 0], [1, 1]]}}})");
    }
};

TEST_F(FlowTest, AFlowFinishesWhenEachOfItsBlocksHasFinishedItOnce) {
    AddTemplate("Flows", R"({
        "FlowController": {"blocks": ["Quick", "Slow"]},
        "children": {
            "Quick": {"ClipPlayer": {}, "FlowBlock": {"introAnimation": "QuickIn", "idleAnimation": "QuickIdle"},
                      "children": {"QuickIn": {"AnimationBlock": {"animationFile": "short", "animationSource": ".."}},
                                   "QuickIdle": {"AnimationBlock": {"animationFile": "short", "animationSource": ".."}}}},
            "Slow": {"ClipPlayer": {}, "FlowBlock": {"introAnimation": "SlowIn", "idleAnimation": "SlowIdle"},
                     "children": {"SlowIn": {"AnimationBlock": {"animationFile": "short", "animationSource": ".."}},
                                  "SlowIdle": {"AnimationBlock": {"animationFile": "long", "animationSource": ".."}}}}}})");
    const Ref<FlowController> flow = Instantiate("Flows")->GetComponent<FlowController>();
    std::vector<std::string> heard;
    flow->OnIntroFinished.Subscribe(this, [&](FlowController&) { heard.emplace_back("intro"); });
    flow->OnIdleFinished.Subscribe(this, [&](FlowController&) { heard.emplace_back("idle"); });
    flow->PlayIntroFlow();
    Wait(0.7f);
    EXPECT_THAT(heard, ElementsAre("intro"));
    flow->PlayIdleFlow();
    Wait(0.7f);
    EXPECT_THAT(heard, ElementsAre("intro")) << "the slow block is still in its idle";
    Wait(0.5f);
    EXPECT_THAT(heard, ElementsAre("intro", "idle"));
}

TEST_F(FlowTest, AFlowBlockWalksItsStatesAndStaysInItsOutro) {
    AddTemplate("Walker", R"({"FlowBlock": {}})");
    const Ref<FlowBlock> block = Instantiate("Walker")->GetComponent<FlowBlock>();
    std::vector<FlowBlock::FlowState> states = {block->State()};
    for (int step = 0; step < 3; ++step) {
        block->AdvanceFlow();
        states.push_back(block->State());
    }
    using enum FlowBlock::FlowState;
    EXPECT_THAT(states, ElementsAre(Intro, Idle, Outro, Outro));
}

TEST_F(FlowTest, ASceneWithoutItsBlockIsGivenOneAndPlaysOnWithItsDefaults) {
    AddTemplate("Bare", R"({})");
    AddTemplate("Player", R"({"ScenesController": {"scenes": ["blocks/Bare"]}})");
    GenericSettings::Instance()->SetAutoplay(true);
    const Ref<ScenesController> player = Instantiate("Player")->GetComponent<ScenesController>();
    std::set<FlowBlock::FlowState> seen;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_THAT(player->loadedScenes, testing::SizeIs(testing::AllOf(testing::Ge(1), testing::Le(2))));
        seen.insert(player->loadedScenes.front()->State());
    }
    EXPECT_EQ(seen.size(), 3u) << "it goes through all three states, a frame or so each";
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_THAT(warnings, testing::SizeIs(testing::Ge(3)));
    EXPECT_THAT(warnings, testing::Each("Trying to load scene with name: blocks/Bare but it doesn't have a SceneBlock "
                                        "component. Adding the component at run-time."));
    EXPECT_EQ(player->loadedScenes.front()->nextScene, "blocks/Bare") << "the one scene follows itself";
}

TEST_F(FlowTest, AControllerWithNothingToPlayWarnsAndDoesNothing) {
    AddTemplate("Empty", R"({"ScenesController": {}})");
    const Ref<ScenesController> player = Instantiate("Empty")->GetComponent<ScenesController>();
    Step();
    player->AdvanceFlowManually();
    player->JumpToPreviousScene();
    EXPECT_THAT(TakeWarnings(), ElementsAre("[ScenesController] Empty(Clone) finds no loaded scene for AdvanceFlow",
                                            "[ScenesController] Empty(Clone) has no scenes to go back to"));

    AddTemplate("Lonely", R"({"SceneBlock": {}})");
    player->LoadScene("Lonely");
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("[ScenesController] Empty(Clone) has no list of scenes to take the one after Lonely from"));
    ASSERT_THAT(player->loadedScenes, testing::SizeIs(1));
    EXPECT_EQ(player->loadedScenes.front()->nextScene, "");

    player->JumpToScene("Nowhere");
    EXPECT_THAT(TakeErrors(), ElementsAre("[ScenesController] There is no scene \"Nowhere\" among the resources"));
    EXPECT_THAT(player->loadedScenes, IsEmpty());
    Step();
}

}  // namespace

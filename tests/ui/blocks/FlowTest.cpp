/*
 * Builds flow blocks and scene players from small JSON templates, lets frames pass, and checks
 * which state a block is in and when it gets there. Two tests drive flow blocks directly or
 * through a FlowController; the others go through a ScenesController, which keeps its scenes in
 * loadedScenes and takes them from intro to idle to outro. The clips serve for their lengths: the
 * waits are chosen to fall between the end of one animation or narration and the next, so a
 * changed length needs changed waits.
 */
#include "engine/animation/Clip.h"
#include "engine/audio/SoundAssets.h"
#include "support/WorldTest.h"
#include "ui/blocks/GenericSettings.h"
#include "ui/blocks/ScenesController.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FlowTest : public WorldTest {
protected:
    // A clip lasts until its last key, so short takes 0.5 seconds and long takes 1. The waits in
    // the first test are measured against these.
    FlowTest() {
        Assets::Add(Clip::kind, "short", R"({"tracks": {"": {"offset.x": [[0, 0], [0.5, 1]]}}})");
        Assets::Add(Clip::kind, "long", R"({"tracks": {"": {"offset.x": [[0, 0], [1, 1]]}}})");
    }
};

TEST_F(FlowTest, AFlowFinishesWhenEachOfItsBlocksHasFinishedItOnce) {
    // Both intros take 0.5 seconds, but the idle takes 0.5 in Quick and 1 in Slow, so it is the
    // idle that tells whether the controller waits for its last block. Each AnimationBlock plays
    // on the ClipPlayer of its parent, through "..".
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
    // Now 0.7 seconds into the idle: Quick finished at 0.5, and Slow has 0.3 to go.
    Wait(0.7f);
    EXPECT_THAT(heard, ElementsAre("intro")) << "the slow block is still in its idle";
    Wait(0.5f);
    EXPECT_THAT(heard, ElementsAre("intro", "idle"));
}

TEST_F(FlowTest, AFlowBlockWalksItsStatesAndStaysInItsOutro) {
    AddTemplate("Walker", R"({"FlowBlock": {}})");
    const Ref<FlowBlock> block = Instantiate("Walker")->GetComponent<FlowBlock>();
    // The starting state goes in before the first advance, so three advances give four entries;
    // the last one finds the block in Outro and leaves it there.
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
        // The list must not be empty in any frame, as the next line reads its front; a second
        // entry is the successor, loaded beside the current scene.
        ASSERT_THAT(player->loadedScenes, testing::SizeIs(testing::AllOf(testing::Ge(1), testing::Le(2))));
        seen.insert(player->loadedScenes.front()->State());
    }
    EXPECT_EQ(seen.size(), 3u) << "it goes through all three states, a frame or so each";
    const std::vector<std::string> warnings = TakeWarnings();
    // Each load of the bare scene gives a warning of its own, and 30 frames leave time for at
    // least three loads.
    ASSERT_THAT(warnings, testing::SizeIs(testing::Ge(3)));
    EXPECT_THAT(warnings, testing::Each("Trying to load scene with name: blocks/Bare but it doesn't have a SceneBlock "
                                        "component. Adding the component at run-time."));
    EXPECT_EQ(player->loadedScenes.front()->nextScene, "blocks/Bare") << "the one scene follows itself";
}

/// A scene whose flow animations last as long as their names say, with a narration of two seconds in its intro.
std::string TimedScene(std::string_view intro, std::string_view idle, std::string_view outro) {
    // Doubled braces come out of fmt as single ones, and the three single pairs take the clip
    // names in the order of the parameters. The % is left for the caller to replace with the
    // scene's name, which the event needs as its target. The narration starts through that event,
    // sent by the intro's animation; without it the intro would last no longer than its clip.
    return fmt::format(R"({{
        "SceneBlock": {{"introAnimation": "Intro", "idleAnimation": "Idle", "outroAnimation": "Outro"}},
        "AudioController": {{"blocks": ["Narration"]}}, "AudioEvents": {{}}, "ClipPlayer": {{}},
        "children": {{
            "Voice": {{"AudioSource": {{}}}},
            "Narration": {{"NarrationBlock": {{"audioFile": "narration", "audioSource": "Voice", "startDelay": 0}}}},
            "Intro": {{"AnimationBlock": {{"animationFile": "{}", "animationSource": "/", "eventsToSend": [
                {{"type": "Play", "target": "/", "message": "Event_PlayNarration", "parameters": "target=%, block=Narration"}}]}}}},
            "Idle": {{"AnimationBlock": {{"animationFile": "{}", "animationSource": "/"}}}},
            "Outro": {{"AnimationBlock": {{"animationFile": "{}", "animationSource": "/"}}}}}}}})",
                       intro, idle, outro);
}

TEST_F(FlowTest, AStateThatWaitsForItsSoundsIsNotCutShortByTheSceneBefore) {
    Assets::Add(Clip::kind, "tenth", R"({"tracks": {"": {"offset.x": [[0, 0], [0.1, 1]]}}})");
    Assets::Add(Clip::kind, "second", R"({"tracks": {"": {"offset.x": [[0, 0], [1, 1]]}}})");
    Assets::Add(Clip::kind, "twoSeconds", R"({"tracks": {"": {"offset.x": [[0, 0], [2, 1]]}}})");
    Assets::Add(AudioClip::kind, "narration", R"({"seconds": 2, "frequency": 44100})");
    AddTemplate("First", Strings::ReplaceAll(TimedScene("tenth", "tenth", "second"), "%", "First"));
    AddTemplate("Second", Strings::ReplaceAll(TimedScene("tenth", "twoSeconds", "second"), "%", "Second"));
    AddTemplate("Player", R"({"ScenesController": {"scenes": ["First", "Second"]}})");
    GenericSettings::Instance()->SetAutoplay(true);
    const Ref<ScenesController> player = Instantiate("Player")->GetComponent<ScenesController>();
    ASSERT_TRUE(StepUntil(
        [&] { return player->loadedScenes.size() == 2 && player->loadedScenes[1]->Object().IsActive(); }, 10));
    // The first scene's outro and the second's intro begin together; the outro ends after a second, and the intro
    // only once its narration has ended, after two.
    const auto second = player->loadedScenes[1];
    // The scene is held by reference because its index changes: once First is gone, Second is at
    // the front. The times below all count from here.
    const double introBegan = Time::Now();
    // If the end of First's outro moved the next scene along, this intro would end after about 1
    // second instead of 2.
    ASSERT_TRUE(StepUntil([&] { return second->State() != FlowBlock::FlowState::Intro; }, 5));
    EXPECT_NEAR(Time::Now() - introBegan, 2, 0.1) << "the intro lasts as long as its narration";
    ASSERT_TRUE(StepUntil([&] { return second->State() == FlowBlock::FlowState::Outro; }, 5));
    EXPECT_NEAR(Time::Now() - introBegan, 4, 0.2) << "the idle plays its two seconds";
    // The reference turns false when its scene is destroyed, which marks the end of the outro: 2 +
    // 2 + 1 makes 5 seconds.
    ASSERT_TRUE(StepUntil([&] { return !second; }, 5));
    EXPECT_NEAR(Time::Now() - introBegan, 5, 0.2) << "the outro plays its second";
}

TEST_F(FlowTest, AHandCannotMoveOnAStateWhoseSoundsStillPlay) {
    Assets::Add(Clip::kind, "tenth", R"({"tracks": {"": {"offset.x": [[0, 0], [0.1, 1]]}}})");
    Assets::Add(AudioClip::kind, "narration", R"({"seconds": 2, "frequency": 44100})");
    AddTemplate("Only", Strings::ReplaceAll(TimedScene("tenth", "tenth", "tenth"), "%", "Only"));
    AddTemplate("Player", R"({"ScenesController": {"scenes": ["Only"]}})");
    const Ref<ScenesController> player = Instantiate("Player")->GetComponent<ScenesController>();
    Wait(1);
    const Ref<SceneBlock> only = player->loadedScenes.front();
    ASSERT_FALSE(only->IsPlaying()) << "its animation is over, and its narration does not count as playing";
    player->AdvanceFlowManually();
    EXPECT_EQ(only->State(), FlowBlock::FlowState::Intro);
    // That makes 2.1 seconds, just past the narration. The refused advance is not kept for later,
    // or the scene would not stop at its idle.
    Wait(1.1f);
    EXPECT_EQ(only->State(), FlowBlock::FlowState::Idle) << "the narration's end ends the intro";
    // The idle starts no sounds of its own, so after its 0.1 seconds the same call is accepted.
    Wait(0.2f);
    player->AdvanceFlowManually();
    EXPECT_EQ(only->State(), FlowBlock::FlowState::Outro);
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

    // The scene that was loaded goes even though the new one can't be found, which leaves the
    // player with an empty list.
    player->JumpToScene("Nowhere");
    EXPECT_THAT(TakeErrors(), ElementsAre("[ScenesController] There is no scene \"Nowhere\" among the resources"));
    EXPECT_THAT(player->loadedScenes, IsEmpty());
    Step();
}

}  // namespace

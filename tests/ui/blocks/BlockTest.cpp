/*
 * Checks how playable blocks choose, play and finish their children, and how they steer other
 * blocks and pass messages. Most tests build a parent of three timed children, play it and compare
 * the journal with the expected order, while a subscription counts how often the parent finishes.
 * The journal gathers lines until it is taken, so a test that plays more than once takes it
 * between the rounds or expects all the lines together. The last tests cover the text parameters
 * of `Events` and the search for their target.
 */
#include "support/WorldTest.h"
#include "support/ui/BlockKit.h"
#include "ui/blocks/AnimationController.h"
#include "ui/blocks/Events.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// A parent, named after its mode, of three timed children A, B and C, with a witness for its "OnPlayingFinished"
/// messages.
std::string ParentOfThree(std::string_view parseType, float lastSeconds = 0.5f) {
    // Doubled braces stand for single ones in the format. The "Play" entry is a trap: a parent
    // does not send it, so "Heard not a leaf" in a journal is a failure.
    return fmt::format(R"({{
        "TimedBlock": {{"parseType": "{}",
            "eventsToSend": [{{"type": "OnPlayingFinished", "target": "/", "message": "Heard", "parameters": "done"}},
                             {{"type": "Play", "target": "/", "message": "Heard", "parameters": "not a leaf"}}]}},
        "BlockWitness": {{}},
        "children": {{"A": {{"TimedBlock": {{}}}}, "B": {{"TimedBlock": {{}}}}, "C": {{"TimedBlock": {{"seconds": {}}}}}}}}})",
                       parseType, lastSeconds);
}

class BlockTest : public WorldTest {
protected:
    // The template is named after the mode, so the object's name in warnings is, for instance,
    // "Current(Clone)".
    Ref<PlayableBlock> Make(std::string_view parseType, float lastSeconds = 0.5f) {
        AddTemplate(parseType, ParentOfThree(parseType, lastSeconds));
        Ref<PlayableBlock> block = Instantiate(parseType)->GetComponent<PlayableBlock>();
        block->OnPlayingFinished.Subscribe(this, [this](PlayableBlock&) { ++finishes; });
        return block;
    }
    void PlayToEnd(PlayableBlock& block) {
        block.Play();
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return !block.IsPlaying(); }, 10));
    }

    int finishes = 0;
};

TEST_F(BlockTest, ASequencePlaysItsChildrenInTurnFinishesOnceAndWhenPlayedAgainPlaysOnlyItsLast) {
    const Ref<PlayableBlock> sequence = Make("Sequence");
    sequence->Play();
    EXPECT_THAT(BlockJournal(), ElementsAre("play A"));
    // Each child lasts 0.5 seconds, so after 0.6 A is over and B has begun.
    Wait(0.6f);
    EXPECT_THAT(BlockJournal(), ElementsAre("play A", "play B"));
    ASSERT_TRUE(StepUntil([&] { return !sequence->IsPlaying(); }, 5));
    EXPECT_THAT(TakeBlockJournal(), ElementsAre("play A", "play B", "play C", "Heard done"));
    EXPECT_EQ(finishes, 1);
    // Another second at rest shows that the finish is not raised again on later frames.
    Wait(1);
    EXPECT_EQ(finishes, 1);

    // The index stays on the last child after the end, so a new play starts and finishes with C.
    PlayToEnd(*sequence);
    EXPECT_THAT(TakeBlockJournal(), ElementsAre("play C", "Heard done"));
    EXPECT_EQ(finishes, 2);
}

// The first round leaves the sequence having listened to its children already. If the second round
// listened to them once more, the end of A would advance the index twice and B would be skipped.
TEST_F(BlockTest, PlayingAgainHearsEachChildOnceSoThatNoneIsSkipped) {
    const Ref<PlayableBlock> sequence = Make("Sequence");
    PlayToEnd(*sequence);
    TakeBlockJournal();
    // Without this the sequence would start at C, where the first round left its index.
    sequence->SetCurrentIndex(0);
    sequence->Play();
    Wait(0.6f);
    EXPECT_THAT(BlockJournal(), ElementsAre("play A", "play B"));
    ASSERT_TRUE(StepUntil([&] { return !sequence->IsPlaying(); }, 5));
    EXPECT_THAT(TakeBlockJournal(), ElementsAre("play A", "play B", "play C", "Heard done"));
    EXPECT_EQ(finishes, 2);
}

// Four plays of three children show the end of each walk: "Current" stays on A, "CurrentAdvance"
// stops at C, and "CurrentAdvanceLoop" goes from C back to A.
TEST_F(BlockTest, TheModesWalkTheirChildrenOverSuccessivePlays) {
    for (const auto& [mode, plays] : std::vector<std::pair<const char*, std::vector<std::string>>>{
             {"Current", {"play A", "play A", "play A", "play A"}},
             {"CurrentAdvance", {"play A", "play B", "play C", "play C"}},
             {"CurrentAdvanceLoop", {"play A", "play B", "play C", "play A"}}}) {
        const Ref<PlayableBlock> block = Make(mode);
        // The counter is shared by the blocks of all three modes, so it starts anew for each.
        finishes = 0;
        for (int play = 0; play < 4; ++play) PlayToEnd(*block);
        std::vector<std::string> played;
        // Drops the "Heard done" lines, which come between the plays.
        std::ranges::copy_if(TakeBlockJournal(), std::back_inserter(played),
                             [](const std::string& line) { return line.starts_with("play"); });
        EXPECT_EQ(played, plays) << mode;
        EXPECT_EQ(finishes, 4) << mode;
    }
}

TEST_F(BlockTest, ALoopOfTwoPlaysTheFirstAgainAfterTheSecond) {
    AddTemplate("Loop", R"({"TimedBlock": {"parseType": "CurrentAdvanceLoop"},
                            "children": {"A": {"TimedBlock": {}}, "B": {"TimedBlock": {}}}})");
    const Ref<PlayableBlock> loop = Instantiate("Loop")->GetComponent<PlayableBlock>();
    for (int play = 0; play < 4; ++play) PlayToEnd(*loop);
    EXPECT_THAT(TakeBlockJournal(), ElementsAre("play A", "play B", "play A", "play B"));
}

// "Last" is meant by position and not by time. C stands last but ends first, after 0.2 seconds,
// and the parent finishes then, though A and B keep it playing until 0.5.
TEST_F(BlockTest, AllStartsEveryChildAtOnceAndFinishesWithTheLast) {
    const Ref<PlayableBlock> all = Make("All", 0.2f);
    all->Play();
    EXPECT_THAT(BlockJournal(), ElementsAre("play A", "play B", "play C"));
    ASSERT_TRUE(StepUntil([&] { return finishes == 1; }, 1));
    EXPECT_TRUE(all->IsPlaying()) << "A and B play on after the last child has finished";
    ASSERT_TRUE(StepUntil([&] { return !all->IsPlaying(); }, 1));
    // The later ends of A and B raise no further finish.
    EXPECT_EQ(finishes, 1);
}

TEST_F(BlockTest, RandomPicksAChildAndRemembersIt) {
    const Ref<PlayableBlock> random = Make("Random");
    for (int play = 0; play < 12; ++play) {
        random->Play();
        ASSERT_THAT(BlockJournal(), testing::SizeIs(1));
        // The index kept by the block must name the child that played: index 2 gives 'A' + 2,
        // which is "play C".
        EXPECT_EQ(TakeBlockJournal().front(),
                  "play " + std::string(1, static_cast<char>('A' + random->CurrentIndex())));
        ASSERT_TRUE(StepUntil([&] { return !random->IsPlaying(); }, 2));
        // Takes the "Heard done" of this round, so that the next one again finds a single line.
        TakeBlockJournal();
    }
}

// A leaf is the reverse of a parent: its "Play" messages are sent and its "OnPlayingFinished"
// messages are not, though the event itself is raised.
TEST_F(BlockTest, ALeafFinishesAFrameAfterItsPlayAndSendsItsPlayMessages) {
    AddTemplate("Leaf", R"({"TimedBlock": {"seconds": 0, "eventsToSend": [
                              {"type": "Play", "target": "/", "message": "Heard", "parameters": "leaf plays"},
                              {"type": "OnPlayingFinished", "target": "/", "message": "Heard", "parameters": "not sent"}]},
                            "BlockWitness": {}})");
    const Ref<PlayableBlock> leaf = Instantiate("Leaf")->GetComponent<PlayableBlock>();
    leaf->OnPlayingFinished.Subscribe(this, [this](PlayableBlock&) { ++finishes; });
    leaf->Play();
    // The message goes out before the block's own play.
    EXPECT_THAT(TakeBlockJournal(), ElementsAre("Heard leaf plays", "play Leaf(Clone)"));
    EXPECT_EQ(finishes, 0);
    // Even with a length of 0 the finish waits for the next frame, so a listener added right after
    // `Play` still hears it.
    Step();
    EXPECT_EQ(finishes, 1);
}

// The second play comes while the first is still running. It starts the time over, and the two
// plays together end in one finish.
TEST_F(BlockTest, ALeafPlayedAgainWhilePlayingFinishesOnce) {
    AddTemplate("Twice", R"({"TimedBlock": {"seconds": 0.3}})");
    const Ref<PlayableBlock> leaf = Instantiate("Twice")->GetComponent<PlayableBlock>();
    leaf->OnPlayingFinished.Subscribe(this, [this](PlayableBlock&) { ++finishes; });
    leaf->Play();
    Step(3);
    leaf->Play();
    Wait(1);
    EXPECT_EQ(finishes, 1);
}

// The pair makes C the next child that Parent plays, for one play only. The index is left at 0, so
// the plays after it are A and B; had the pair moved the index, A would not have followed.
TEST_F(BlockTest, APairSteersAnotherBlockOnceAndLeavesItsIndexAlone) {
    AddTemplate("Steered", R"({"children": {
        "Steer": {"TimedBlock": {"setActiveBlocks": [{"targetBlock": "Parent", "valueBlock": "Parent/C"}]}},
        "Parent": {"TimedBlock": {"parseType": "CurrentAdvance"},
                   "children": {"A": {"TimedBlock": {}}, "B": {"TimedBlock": {}}, "C": {"TimedBlock": {}}}}}})");
    const Ref<SceneObject> root = Instantiate("Steered");
    PlayToEnd(*root->FindChild("Steer")->GetComponent<PlayableBlock>());
    const Ref<PlayableBlock> parent = root->FindChild("Parent")->GetComponent<PlayableBlock>();
    for (int play = 0; play < 3; ++play) PlayToEnd(*parent);
    EXPECT_THAT(TakeBlockJournal(), ElementsAre("play Steer", "play C", "play A", "play B"));
}

TEST_F(BlockTest, AnIndexPastTheChildrenPlaysNothingAndWarns) {
    const Ref<PlayableBlock> block = Make("Current");
    // Three children have the indexes 0 to 2, so 3 is the first one out of range.
    block->SetCurrentIndex(3);
    block->Play();
    EXPECT_FALSE(block->IsPlaying());
    Wait(1);
    EXPECT_THAT(BlockJournal(), IsEmpty());
    // As nothing was started, no finish follows either, and a caller that waits for one would wait
    // forever.
    EXPECT_EQ(finishes, 0);
    EXPECT_THAT(
        TakeWarnings(),
        ElementsAre("Block parse error: the result is null for Block: Current(Clone) with parse type: Current"));
}

// The target must carry a block of the class that owns the pair, here `TimedBlock`; the plain
// `Block` on "Plain" does not do. The fault is reported at instantiation, and the owner still
// plays.
TEST_F(BlockTest, APairThatNamesAnObjectWithoutABlockOfItsClassIsReportedAndDropped) {
    AddTemplate("BadPair", R"({"children": {
        "Plain": {"Block": {}},
        "Steer": {"TimedBlock": {"setActiveBlocks": [{"targetBlock": "Plain", "valueBlock": "Steer"}]}}}})");
    const Ref<SceneObject> root = Instantiate("BadPair");
    EXPECT_THAT(TakeErrors(), ElementsAre("Set Active Blocks on object: Steer has bad target block at index: 0. The "
                                          "provided object doesn't have a component of type: TimedBlock"));
    PlayToEnd(*root->FindChild("Steer")->GetComponent<PlayableBlock>());
    EXPECT_THAT(TakeBlockJournal(), ElementsAre("play Steer"));
}

TEST_F(BlockTest, ParametersArePairsBetweenACommaAndABlank) {
    const Ref<Events> receiver = Spawn<Events>();
    Events::Values values;
    // Blanks around a name or a value are cut off. No such target exists here, which gives an
    // empty result without a warning, and the values are filled in all the same.
    EXPECT_FALSE(receiver->GetTargetAndValues<AnimationController>("target=Intro, block= Door ", values));
    EXPECT_THAT(values, ElementsAre(Pair("block", "Door"), Pair("target", "Intro")));
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    // Without the blank after the comma the text is one pair with two equals signs, so it is
    // dropped. The values of the call before are cleared and not kept.
    receiver->GetTargetAndValues<AnimationController>("target=Intro,block=Door", values);
    EXPECT_THAT(values, IsEmpty());
    EXPECT_THAT(TakeWarnings(), ElementsAre("Bad formatting for pair: target=Intro,block=Door. Ignoring pair."));
}

// "Intro" is neither above nor below the receiver but in another branch, and it is inactive. The
// search therefore has to start at the root and take in objects that are switched off.
TEST_F(BlockTest, TheTargetIsFoundByNameAnywhereUnderTheReceiversRoot) {
    AddTemplate("Receivers", R"({"children": {"Deep": {"children": {"Events": {"Events": {}}}},
                                              "Intro": {"active": false, "AnimationController": {}}}})");
    const Ref<SceneObject> root = Instantiate("Receivers");
    Events::Values values;
    const Ref<AnimationController> found =
        root->FindChild("Deep/Events")
            ->GetComponent<Events>()
            ->GetTargetAndValues<AnimationController>("target=Intro, block=Door", values);
    EXPECT_EQ(found, root->FindChild("Intro")->GetComponent<AnimationController>());
}

}  // namespace

/*
 * Plays two kinds of avatar in simulated time and checks which acts they start and when. One is
 * watched frame by frame through its animator state on a started board. The legacy one announces
 * its acts through an event, and the fixture gathers them in a list. The fixtures set the config
 * values and clip lengths, and the waits in the tests are chosen around those numbers.
 */
#include "board/goals/LoseMoves.h"
#include "data/ConfigManager.h"
#include "level/avatar/AvatarAnimations.h"
#include "level/avatar/AvatarLegacyAnimations.h"
#include "support/board/BoardTest.h"

namespace {

using testing::ElementsAre;
using testing::Not;

class AvatarTest : public BoardTest {
protected:
    void StartWithAvatar(const BoardRows& rows, const BoardSetup& setup = {}) {
        Start(rows, setup);
        // The idle time of 100 and the suspense moves of 5 and 2 are the numbers that the tests
        // below lean on, so they are in the table before the avatar is made.
        ConfigManager::General().Init(R"({"rows": [
            {"id": "MATCH3_IDLE_TIME", "value": "100"}, {"id": "MATCH3_SUSPENSE_MOVE", "value": "5"},
            {"id": "MATCH3_SUSPENSE_MOVE_2", "value": "2"}, {"id": "MATCH3_ENCOURAGE_TILES", "value": "9"},
            {"id": "MATCH3_ENCOURAGE_BLOCKER", "value": "5"}, {"id": "MATCH3_ENCOURAGE_CASCADE", "value": "2"}]})",
                                      {"id"}, "");
        avatar = Instantiate("Avatar_Odrey")->GetComponent<AvatarAnimations>();
        Step();
    }

    /// The acts that it goes through in that time, without the rests between them.
    std::vector<std::string> Watch(float seconds) {
        std::vector<std::string> acts;
        // Starting from "Base" means that an act already playing when the watch begins is listed
        // too. Rests also update this value, so the same act after a rest is listed again.
        std::string last = "Base";
        for (float time = 0; time < seconds; time += frameSeconds) {
            Step();
            const std::string state = avatar->GetComponent<Animator>()->CurrentState().name;
            if (std::exchange(last, state) != state && state != "Base") acts.push_back(state);
        }
        return acts;
    }

    Ref<AvatarAnimations> avatar;
};

TEST_F(AvatarTest, GoesThroughItsIdlesAndWavesAfterAQuietSpell) {
    StartWithAvatar({"R G B"});
    EXPECT_THAT(Watch(18), ElementsAre("Idle1", "Idle2", "Idle1", "Idle3", "Idle1"));
    // The two quiet watches add up to 98 seconds, just short of the idle time of 100, which the
    // next four seconds then pass.
    EXPECT_THAT(Watch(80), testing::AllOf(testing::Contains("Stretch"), Not(testing::Contains("Wave"))));
    EXPECT_THAT(Watch(4), testing::Contains("Wave"));
}

TEST_F(AvatarTest, CheersSpecialTilesAndCascadesOnceATurn) {
    StartWithAvatar({"R- G- B", "X X X", "Y Y P", "X X Y", "X X X", "O* X X"}, {.win = "Purple(9)"});
    const int& cheers = CountOf(avatar->OnCascade);
    Swap({2, 2}, {3, 2});
    EXPECT_EQ(cheers, 0);
    Hit({0, 0});
    EXPECT_EQ(cheers, 1);
    Hit({5, 0});
    EXPECT_EQ(cheers, 2);
}

TEST_F(AvatarTest, WorriesAsTheMovesRunOutAndReportsTheEndOfItsLoss) {
    StartWithAvatar({"R R G R"}, {.win = "Blue(9)", .lose = "Moves(9)"});
    const Ref<LoseMoves> limit = Logic().loseConditions.As<LoseMoves>();
    for (const int moves : {6, 5, 4, 2, 1}) {
        limit->SetRemainingMoves(moves);
        // The worry comes when the count arrives at 5 or 2, not at every count below them: 4 and 1
        // pass calmly.
        EXPECT_EQ(std::ranges::count(Watch(4), "Worry"), moves == 5 || moves == 2 ? 1 : 0) << moves;
    }

    const int& losses = CountOf(Logic().OnLoseFinished.OnEventRaised);
    const int& endings = CountOf(avatar->OnLoseAnimationFinished);
    ASSERT_TRUE(BeginSwap({0, 2}, {0, 3}));
    ASSERT_TRUE(StepUntil([&] { return losses > 0; }));
    Wait(1.3f);
    EXPECT_EQ(endings, 0);
    Wait(0.4f);
    EXPECT_EQ(endings, 1);
}

class LegacyAvatarTest : public WorldTest {
protected:
    void SetUp() override {
        AddTemplate("Puppet", R"({"AvatarPumbrelFrenzyLegacyAnimations": {
            "avatar": "/",
            "idle1Animation": {"name": "idle", "length": 1}, "idleAttentionAnimation": {"name": "wave", "length": 1},
            "congrats1Animation": {"name": "smile", "length": 1}, "loseAnimation": {"name": "lose", "length": 1},
            "frenzySequence": [{"name": "rise", "length": 1}, {"name": "hover", "length": 0.5}]}})");
        avatar = Instantiate("Puppet")->GetComponent<AvatarLegacyAnimations>();
        // Subscribing before the first steps lets the list begin with the opening idle1. It holds
        // names of acts, not of clips: the clip of idle1 is called "idle".
        avatar->OnAnimationStarted.Subscribe(
            this, [this](AvatarLegacyAnimations&, const std::string& name) { started.push_back(name); });
        Step(2);
    }

    Ref<AvatarLegacyAnimations> avatar;
    std::vector<std::string> started;
};

TEST_F(LegacyAvatarTest, UrgentTriggersCutInAndTheOthersWait) {
    avatar->SetTrigger("wave");
    avatar->SetTrigger("happySmall");
    Wait(2.5f);
    EXPECT_THAT(started, ElementsAre("idle1", "happySmall", "wave", "idle1"));
}

TEST_F(LegacyAvatarTest, ALossIsHeldUntilTheOfferIsAccepted) {
    avatar->SetTrigger("lose");
    Wait(5);
    EXPECT_EQ(started.back(), "lose");
    avatar->SetTrigger("loseAcceptOffer");
    Step();
    EXPECT_EQ(started.back(), "idle1");
}

TEST_F(LegacyAvatarTest, NothingInterruptsAFrenzy) {
    avatar->SetTrigger("custom");
    Step();
    avatar->SetTrigger("happySmall");
    // One pass of rise and hover takes 1.5 seconds, but the frenzy runs on until some point
    // between 3.8 and 4.3 seconds, and the trigger that waited is played then.
    Wait(3.8f);
    EXPECT_EQ(started.back(), "custom");
    Wait(0.5f);
    EXPECT_EQ(started.back(), "happySmall");
}

}  // namespace

/*
 * Plays small, fixed boards and checks how goals and limits count, when they report and what they
 * show. Start builds a board from rows of letters together with the goal and limit texts, Swap
 * makes a move, and Wait or Step lets time pass before the checks. Some tests spawn a goal or
 * limit on its own, set it up and only then unpause it. Events are counted through references from
 * CountOf, which keep rising as the game runs.
 */
#include "board/goals/LoseDetector.h"
#include "board/goals/LoseMoves.h"
#include "board/goals/LoseTimer.h"
#include "board/goals/ScoreSystem.h"
#include "board/goals/WinDestroyBoardPieces.h"
#include "board/goals/WinDestroyTiles.h"
#include "board/input/TileSwitchInput.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"
#include "support/board/BoardTest.h"

namespace {

class GoalsTest : public BoardTest {
protected:
    static WinConditionList& Goals() { return *Logic().winConditions; }
};

TEST_F(GoalsTest, ColoursShareOneGoalAndEachHasASlot) {
    Start({"R G R- B", "B R B Y"}, {.win = "Score(100);Blue(30);Red(2)"});
    std::vector<int> slots;
    Goals().OnWinConditionUpdate.Subscribe([&](Vec3, Ref<Match3BoardPiece>, int slot) { slots.push_back(slot); });
    // Lines up three reds in the top row, one of them the line destroyer, whose line also takes
    // the blue at [0,3].
    Swap({1, 1}, {0, 1});

    // Slot 0 is the score; taking its reports out leaves only those of the colours.
    EXPECT_GT(std::erase(slots, 0), 0u) << "every tile brings points";
    EXPECT_EQ(slots, (std::vector{2, 2, 2, 1})) << "the line destroyer counts as red, and its line takes a blue";
    EXPECT_EQ(Goals().GetNumConditions(), 3);
    EXPECT_EQ(Goals().GetFormattedNumberLeft(1, true), "<color=red>1</color> / 30");
    EXPECT_EQ(Goals().GetFormattedNumberLeft(1, false), "30");
    EXPECT_EQ(Goals().GetNumberLeft(2), "2 / 2");
    EXPECT_EQ(Goals().GetThumbnail(1)->Name(), "tile_03");
    EXPECT_TRUE(Goals().IsCompleted(2));
    EXPECT_FALSE(Goals().IsCompleted(3));
    EXPECT_EQ(Goals().Get<WinDestroyTiles>()->GetObjectivesLeft(), 29);
    // The score goal is done and gives 100. The colours share one goal of 30 + 2 tiles, of which 3
    // are in, so 300 / 32 gives 9 in whole numbers and the mean is 54.
    EXPECT_EQ(Goals().CalculateObjectiveProgress(), (100 + 3 * 100 / 32) / 2);
    EXPECT_EQ(Goals().GetLoseReasons().size(), 1u);
    EXPECT_FALSE(Logic().IsGameOver());
}

TEST_F(GoalsTest, ATileFlownToTheObjectivesLeavesItsCellAtOnceAndCountsWhenItLands) {
    Start({"R G", "B Y"}, {.win = "Red(2)"});
    const Ref<NormalTile> red = TileAt({0, 0});
    const float distance = glm::distance(red->LocalPosition(), Vec3(7, 1, -5));
    red->StartRoutine(red->ApplyTotalDestroyAndFlyToObjective(Goals().WinConditions()[0], true));
    EXPECT_FALSE(Cell({0, 0}).HasTile());
    EXPECT_EQ(Goals().GetNumberLeft(0), "0 / 2");
    // The flight lasts as many seconds as the distance, but at most one. Stopping two frames short
    // and then going three on brackets the landing.
    Wait(std::min(distance, 1.0f) - 2 * frameSeconds);
    EXPECT_EQ(Goals().GetNumberLeft(0), "0 / 2");
    Wait(3 * frameSeconds);
    EXPECT_EQ(Goals().GetNumberLeft(0), "1 / 2");
    EXPECT_FALSE(red);
}

TEST_F(GoalsTest, TheWinIsReportedOnceWhenTheLastGoalIsMet) {
    Start({"R G R", "B R B"}, {.win = "Red(3);Score(200)", .lose = "Moves(4)"});
    const int& wins = CountOf(Goals().OnWinChecked);
    EXPECT_EQ(Goals().GetNumberLeft(1), "0 / 200");
    EXPECT_FALSE(Goals().IsCompleted(1));
    Swap({1, 1}, {0, 1});
    EXPECT_EQ(Goals().GetNumberLeft(1), "200 / 200");
    EXPECT_TRUE(Goals().IsCompleted(1));
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(Goals().Get<WinScore>()->CachedRemainingPlayAmount(), 3);
}

TEST_F(GoalsTest, ACellGoalTopsTheScoreUpAndReportsOnce) {
    Start({"R G"});
    const auto goal = Spawn<WinDestroyBoardPieces>();
    goal->destroyBoardPieces = {{.type = Cell({0, 0}), .number = 2}};
    goal->targetScore = 5000;
    goal->Pause(false);
    Step();
    const int& reports = CountOf(goal->OnWinChecked);
    goal->UpdateBoardPiecesDestroyPairs(Cell({0, 0}));
    EXPECT_EQ(Score(), 0);
    // The pair asks for two cells: the first left it one short, and this one meets it and lifts
    // the score to the target.
    goal->UpdateBoardPiecesDestroyPairs(Cell({0, 1}));
    EXPECT_EQ(Score(), 5000);
    EXPECT_EQ(reports, 1);
}

TEST_F(GoalsTest, TheMultiplierIsCappedAndLapsesTwoSecondsAfterTheLastTile) {
    Start({"R G"});
    ScoreSystem& scores = *ScoreSystem::Instance();
    for (int batch = 0; batch < 12; ++batch) scores.IncreaseMultiplier();
    // Each step above 1 adds 50 points, and twelve raises stop at a multiplier of 10, which gives
    // 510.
    EXPECT_EQ(scores.CalculateNewPoints(60, true), 60 + 9 * 50);
    Wait(1.8f);
    // The destroyed tile starts the two seconds anew: the multiplier still holds 3.6 s after the
    // raises, and lapses within 2.2 s of this tile.
    TileAt({0, 0})->Destroy();
    Wait(1.8f);
    EXPECT_EQ(scores.Multiplier(), 10);
    Wait(0.4f);
    EXPECT_EQ(scores.Multiplier(), 1);
}

TEST_F(GoalsTest, OnlyMovesThatMatchCountAndTheLastOneLoses) {
    Start({"R G R", "B R Y"}, {.win = "Blue(9)", .lose = "Moves(1)"});
    const int& losses = CountOf(Logic().loseConditions->OnLoseChecked);
    // This swap makes no run, so it costs nothing; the next one lines up three reds and spends the
    // only move.
    Swap({0, 0}, {1, 0});
    EXPECT_EQ(Logic().loseConditions->GetStringValue(), "1");
    Swap({1, 1}, {0, 1});
    EXPECT_EQ(losses, 1);

    const auto detector = Spawn<LoseDetector>();
    // The level is limited by moves, which an hourglass cannot add but a snowball can.
    tokens[LimitBooster::Hourglass] = 1;
    EXPECT_TRUE(detector->CompletelyLost());
    tokens[LimitBooster::Snowball] = 1;
    EXPECT_FALSE(detector->CompletelyLost());
}

TEST_F(GoalsTest, MovesGainedWhileTheLastOnePlaysOutSaveAWaitingLimit) {
    for (const bool snowball : {false, true}) {
        for (const int gained : {0, 3}) {
            SCOPED_TRACE(testing::Message() << "snowball " << snowball << ", gained " << gained);
            Start({"R G"});
            const Ref<LoseMovesWaitingStableBoard> limit =
                snowball ? Ref<LoseMovesWaitingStableBoard>(Spawn<LoseMovesSnowBall>())
                         : Spawn<LoseMovesWaitingStableBoard>();
            const int& losses = CountOf(limit->OnLoseChecked);
            limit->SetRemainingMoves(1);
            limit->Pause(false);
            // Spends the last move, yet the loss is held back and input is shut for now, so that
            // moves gained in between still count.
            limit->NewMove();
            EXPECT_EQ(losses, 0);
            EXPECT_FALSE(TileSwitchInput::Instance()->IsEnabled());
            limit->SetRemainingMoves(gained);
            // The board is stable already: the plain limit reports on the next frame, while the snowball's has it
            // checked afresh, which takes a settle wait.
            Step();
            EXPECT_EQ(losses, !snowball && gained == 0 ? 1 : 0);
            Wait(1);
            EXPECT_TRUE(TileSwitchInput::Instance()->IsEnabled());
            EXPECT_EQ(losses, gained == 0 ? 1 : 0);
        }
    }
}

TEST_F(GoalsTest, TheClockStartsWithTheFirstSwapAndTicksThroughItsLastSeconds) {
    Start({"R G"}, {.win = "Blue(9)", .lose = "Timer(7)"});
    const Ref<LoseTimer> timer = Logic().loseConditions.As<LoseTimer>();
    Wait(3);
    EXPECT_EQ(timer->GetStringValue(), "7 ");
    // Two tiles cannot form a run, but the attempt alone starts the clock. Two seconds later about
    // 5 of the 7 are left and the ticking is heard.
    Swap({0, 0}, {0, 1});
    EXPECT_FALSE(Sound::IsPlaying("timer_sfx"));
    Wait(2);
    EXPECT_TRUE(Sound::IsPlaying("timer_sfx"));
    Wait(5);
    EXPECT_TRUE(Logic().IsGameOver());
    EXPECT_EQ(timer->GetStringValue(), "0 ");
    EXPECT_FALSE(Sound::IsPlaying("timer_sfx"));
}

}  // namespace

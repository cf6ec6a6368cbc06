/*
 * Checks statues hidden under covered cells: uncovering one counts for the goal even on the last
 * move, the lock held during the reveal is given back, and statues that do not fit are reported.
 * Messages are read back with TakeWarnings and TakeErrors.
 */
#include "board/goals/LoseMoves.h"
#include "features/creatures/lions/LionsSpawnController.h"
#include "support/board/BoardTest.h"

using testing::HasSubstr;
using LionTest = BoardTest;

TEST_F(LionTest, AStatueUncoveredByTheLastMoveWinsTheLevel) {
    Start({"310702 310702 B", "G O R"}, {.win = "Lions(1)", .lose = "Moves(1)", .specials = "LionStatue(0,0,true,1)"});
    const int& lost = CountOf(Logic().OnLoseFinished.OnEventRaised);
    Swap({0, 2}, {1, 2});
    ASSERT_TRUE(StepUntil([] { return Logic().LevelWon(); }, 5));
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(Logic().UnstableLock(), 0);
}

TEST_F(LionTest, MovesGainedDuringTheRevealLeaveNoHold) {
    Start({"310702 310702 B 310703", "G O R 310704"},
          {.win = "Lions(2)", .lose = "Moves(1)", .specials = "LionStatue(0,0,true,1);LionsSpawnController(1,0,0)"});
    // BeginSwap lets the test act in the middle of the reveal: the moves are set to 5 while the
    // lock is above 0, and the lock must still return to 0.
    ASSERT_TRUE(BeginSwap({0, 2}, {1, 2}));
    ASSERT_TRUE(StepUntil([] { return Logic().UnstableLock() > 0; }, 5));
    Logic().loseConditions.As<LoseMoves>()->SetRemainingMoves(5);
    Settle();
    EXPECT_EQ(Logic().UnstableLock(), 0);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 2");
}

TEST_F(LionTest, OnlyAsManyAsFitUnderTheVinesAreAskedFor) {
    // The six numbered cells form a block of 2 by 3, which one 2x3 statue fills. The second finds
    // no room, so the goal shrinks from 9 to 1.
    Start({"310702 310703 310704 R", "310704 310702 310703 G"},
          {.win = "Lions(9)", .specials = "LionsSpawnController(2,2,1)"});
    EXPECT_EQ(Logic().winConditions->GetNumberTotal(0), 1);
    EXPECT_EQ(LionsSpawnController::Instance()->HiddenLions().at(0)->width, 3);
    EXPECT_THAT(TakeWarnings(), testing::Contains("No more space for 1 2x3 lion statue"));
    Hit({1, 0});
    EXPECT_EQ(LionsSpawnController::Instance()->HiddenLions().size(), 1u);
}

TEST_F(LionTest, AStatueOffTheBoardOrOfNoSizeIsALevelError) {
    // The cell (0,1) is itself on this 2 by 2 board; it is the extent of the statue that runs over
    // the edge.
    for (const auto& [token, message] : {std::pair{"LionStatue(0,1,false,1)", "does not lie on the board"},
                                         std::pair{"LionStatue(0,0,false,4)", "Lion size 4 not defined!"}}) {
        Load({"R G", "B Y"}, {.specials = token});
        EXPECT_FALSE(Logic().HasLevel());
        // Left without a board, the hints say so too.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr(message),
                                                       HasSubstr("possibleMatchesFinder.Board was not initialized")));
    }
}

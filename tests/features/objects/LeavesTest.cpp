/*
 * Checks that a pile throws a batch of leaves for each hit and stays on its cell, and that the
 * goal follows those leaves until they are gone. Watch records the size of each throw, which the
 * tests compare with the LeafObject components found in the scene. A leaf leaves the count by
 * being caught or by falling, but scores just when caught.
 */
#include "board/goals/ScoreSystem.h"
#include "board/goals/WinConditionList.h"
#include "engine/world/Scenes.h"
#include "features/objects/leaves/LeafObject.h"
#include "features/objects/leaves/LeavesSpawnerTile.h"
#include "features/objects/leaves/WinDestroyLeaves.h"
#include "support/board/BoardTest.h"

namespace {

class Leaves : public BoardTest {
protected:
    /// Counts the leaves of each throw.
    void Watch() {
        LeavesSpawnerTile::OnSpawnLeaves.Subscribe(this,
                                                   [this](LeavesSpawnerTile&, int count) { throws.push_back(count); });
    }
    static int NumLeaves() { return static_cast<int>(FindComponents<LeafObject>().size()); }
    static Ref<WinDestroyLeaves> Goal() { return Logic().winConditions->Get<WinDestroyLeaves>(); }

    std::vector<int> throws;
};

TEST_F(Leaves, EachMatchedNeighbourCellThrowsABatchOfTwoToFive) {
    Start({"R Y B", "R 2400 Y", "G R R", "R B Y"}, {.win = "Cakes(40)", .lose = "Moves(9)"});
    Watch();
    // An L of five around the pile's corner takes two of the cells beside it.
    Swap({2, 0}, {3, 0});
    // Cells [1,0] and [2,1] of the L touch the pile, and each makes a throw of its own.
    ASSERT_EQ(throws.size(), 2U);
    for (const int count : throws) EXPECT_THAT(count, testing::AllOf(testing::Ge(2), testing::Le(5)));
    EXPECT_EQ(NumLeaves(), throws[0] + throws[1]);
    EXPECT_EQ(Goal()->ActiveLeaves(), NumLeaves());
    EXPECT_TRUE(TileAt({1, 1}).Is<LeavesSpawnerTile>());
}

TEST_F(Leaves, HitsAndBlastsThrowLeavesAndLeaveThePileInPlace) {
    Start({"2400 G R-", "Y B Y"}, {.win = "Cakes(40)"});
    Watch();
    Hit({0, 0});
    EXPECT_EQ(throws.size(), 1U);
    TileAt({0, 2})->Destroy();
    Wait(1);
    EXPECT_EQ(throws.size(), 2U) << "the line reached it once";
    EXPECT_TRUE(TileAt({0, 0}).Is<LeavesSpawnerTile>());
}

TEST_F(Leaves, EveryLeafCountsWhenItIsGoneButOnlyACaughtOneScores) {
    Start({"2400 G", "Y B"}, {.win = "Cakes(2)", .lose = "Moves(9)"});
    Watch();
    TileAt({0, 0})->Destroy();
    Step();
    const std::vector<Ref<LeafObject>> leaves = FindComponents<LeafObject>();
    // A batch holds at least two leaves, so one can be caught while another is left to fall.
    ASSERT_GE(leaves.size(), 2U);
    leaves[0]->OnInputReceived();
    Step();
    EXPECT_TRUE(leaves[0]) << "a leaf popping out cannot be caught";

    // By now the leaf has finished popping out and accepts the input it ignored before.
    Wait(0.4f);
    const int before = Score();
    leaves[0]->OnInputReceived();
    Step();
    EXPECT_FALSE(leaves[0]);
    // The multiplier adds 50 for each step above one: 100 at 1, 200 at 3.
    EXPECT_EQ(Score() - before, 100 + 50 * (ScoreSystem::Instance()->Multiplier() - 1));
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 2");

    // The rest fall within at most nine seconds, and count without scoring.
    const int caughtScore = Score();
    Wait(10);
    EXPECT_EQ(NumLeaves(), 0);
    EXPECT_EQ(Goal()->ActiveLeaves(), 0);
    // The count stops at the target: of a batch of five, four fall after the catch, yet it reads 2
    // / 2.
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "2 / 2");
    EXPECT_EQ(Score(), caughtScore);
}

TEST_F(Leaves, TheEndOfTheLevelWaitsForTheLeavesInTheAirAndTheFreeFallThrowsNone) {
    Start({"2400 G", "Y B"}, {.win = "Cakes(1)", .lose = "Moves(9)"});
    Watch();
    Hit({0, 0});
    Logic().SetIsGameOver(true);
    // The pending action is what holds the end of the level back while leaves are in the air.
    EXPECT_TRUE(TileAt({0, 0})->HasPendingAction());
    Wait(10);
    EXPECT_FALSE(TileAt({0, 0})->HasPendingAction());

    Logic().OnFreeFall.RaiseEvent();
    Hit({0, 0});
    EXPECT_EQ(throws.size(), 1U);
}

}  // namespace

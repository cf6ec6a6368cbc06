/*
 * Checks a fruit tree that grows by one for a match beside it or a hit, bears an apple once it is
 * grown and the board has settled, and loses the apple to the next hit. The apple flies to the
 * Apples goal, and a new one takes a number of moves to grow. The tests place the tree with
 * StartWithTree and may then call GrowFully for the first apple. The tree itself stays on the
 * board throughout.
 */
#include "board/goals/WinConditionList.h"
#include "features/objects/fruit_tree/FruitTreeFlyToObjective.h"
#include "features/objects/fruit_tree/FruitTreeTile.h"
#include "features/objects/fruit_tree/WinDestroyTilesFruitTree.h"
#include "support/board/BoardTest.h"

namespace {

class FruitTrees : public BoardTest {
protected:
    // Supplies a goal of 2 apples and 20 moves where the test names none, then adds the tree
    // behind the test's own specials, with a semicolon only if there are some. For place (1,1) the
    // entry reads Tile(1,1,FruitTreeTile,None).
    void StartWithTree(const BoardRows& rows, BoardCoord place, BoardSetup setup = {}) {
        if (setup.win.empty()) setup.win = "Apples(2)";
        if (setup.lose.empty()) setup.lose = "Moves(20)";
        setup.specials +=
            fmt::format("{}Tile({},{},FruitTreeTile,None)", setup.specials.empty() ? "" : ";", place.row, place.col);
        Start(rows, setup);
        tree = TileAt(place).As<FruitTreeTile>();
        ASSERT_TRUE(tree);
    }
    // The last hit makes the tree full-grown, but the apple needs a settled board, hence the
    // waiting. A failed ASSERT leaves only this helper, and the calling test goes on.
    void GrowFully() {
        for (int hit = 0; hit < tree->MaxHP(); ++hit) tree->TakeDamage();
        Wait(1);
        Settle();
        ASSERT_TRUE(tree->HasApple());
    }

    Ref<FruitTreeTile> tree;
};

TEST_F(FruitTrees, AMatchBesideItAndHitsGrowItAndGrownItBearsAnApple) {
    StartWithTree({"R R B R", "G . B Y", "P O P O"}, {1, 1});
    const int& grown = CountOf(FruitTreeTile::OnFruitTreeTileGrow);
    Swap({0, 2}, {0, 3});  // three reds above it
    EXPECT_EQ(tree->HP(), 1);
    Hit({1, 1});
    EXPECT_FALSE(tree->HasApple());
    Hit({1, 1});
    EXPECT_EQ(tree->HP(), 3);
    Wait(1);
    EXPECT_TRUE(tree->HasApple()) << "on the board that settled";
    // Three steps of growth raise the event, and the apple raises it once more.
    EXPECT_EQ(grown, 3 + 1);
    EXPECT_TRUE(tree->IsInPlace());
}

TEST_F(FruitTrees, AHitShakesTheAppleOffToTheGoalAndTheTreeLetsHitsPassUntilTheNext) {
    StartWithTree({"G B Y", "O . P", "Y G B"}, {1, 1});
    GrowFully();
    const int& shaken = CountOf(FruitTreeTile::OnFruitTreeTileShake);
    const int& arrived = CountOf(FruitTreeFlyToObjective::OnAppleReachedObjective);
    tree->Destroy();
    tree->Destroy();
    EXPECT_EQ(shaken, 1) << "a second hit during the shake is lost";
    // The shake and the flight keep the board unsettled, so the goal is read only after Settle.
    EXPECT_FALSE(IsSettled());
    Settle();
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 2");
    EXPECT_FALSE(tree->HasApple());
    EXPECT_FALSE(tree->isDestructible);
    EXPECT_FALSE(tree->Freeze()) << "blasts pass a grown tree without an apple";
    tree->TakeDamage();
    Wait(1);
    EXPECT_EQ(shaken, 1);
    EXPECT_TRUE(tree->IsInPlace());
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(FruitTrees, TheNextAppleComesAfterItsMovesAndTheGoalWinsAtItsNumber) {
    StartWithTree({"R G R B Y", "Y R Y G O", "G B G Y B", "O Y . B G"}, {3, 2}, {.refills = true});
    GrowFully();
    tree->TakeDamage();
    Settle();
    // The apple must be missing before each of these moves and present after the last, so it comes
    // neither early nor late. Refills change the board, so every move is looked up afresh.
    for (int move = 0; move < tree->appleGrowthTime; ++move) {
        EXPECT_FALSE(tree->HasApple()) << move;
        const std::vector<Move> moves = FindMoves();
        ASSERT_FALSE(moves.empty());
        Swap(moves.front().from, moves.front().to);
        Wait(1);
        Settle();
    }
    EXPECT_TRUE(tree->HasApple());
    EXPECT_TRUE(tree->isDestructible);
    tree->TakeDamage();
    Settle();
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "2 / 2");
    EXPECT_TRUE(Logic().IsWinReported());
}

TEST_F(FruitTrees, WithoutTheGoalApplesStillFlyAndArrive) {
    // Naming a score goal keeps the helper from adding Apples, so the apple has no goal of its own
    // to fly to.
    StartWithTree({"G B Y", "O . P"}, {1, 1}, {.win = "Score(1000000)"});
    const int& arrived = CountOf(FruitTreeFlyToObjective::OnAppleReachedObjective);
    GrowFully();
    tree->TakeDamage();
    Settle();
    EXPECT_EQ(arrived, 1);
}

TEST_F(FruitTrees, OneThatGrowsByItselfWaitsForItsFirstHit) {
    StartWithTree({"R G R B", "Y R Y G", "G . G Y"}, {2, 1}, {.refills = true});
    tree->treeGrowsAutomaticallyAfterFirstHit = true;
    Swap({0, 0}, {0, 1});
    EXPECT_EQ(tree->HP(), 0);
    tree->TakeDamage();
    const std::vector<Move> moves = FindMoves();
    ASSERT_FALSE(moves.empty());
    // HP is read after the first hit, which adds a point itself. The move must add at least one
    // more, and a match beside the tree may add to that.
    const int before = tree->HP();
    Swap(moves.front().from, moves.front().to);
    EXPECT_GE(tree->HP(), before + 1);
}

}  // namespace

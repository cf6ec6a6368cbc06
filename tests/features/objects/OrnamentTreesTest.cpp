/*
 * Follows a tree of two cells from a hit to the gift it throws and the special tile inside. A hit
 * darkens the tree and queues it with the controller, which throws once the board is still; the
 * gift lands on a preferred cell if that holds a plain tile, else on another plain one. The tree
 * lights up again after the throw, unless the gift goal is already met. Hitting the gift opens it,
 * and the controller's chances decide into what. Tests therefore pair Wait with Settle, so that
 * the throw, the flight and any runs that follow are over before they look.
 */
#include "board/goals/WinConditionList.h"
#include "board/special_tiles/BombTile.h"
#include "board/special_tiles/DirectionalDestroyTile.h"
#include "features/objects/ornament_tree/OrnamentTreeController.h"
#include "features/objects/ornament_tree/OrnamentTreeGiftTile.h"
#include "features/objects/ornament_tree/OrnamentTreeTile.h"
#include "features/objects/ornament_tree/WinDestroyOrnamentTreeGiftTile.h"
#include "support/board/BoardTest.h"

namespace {

using OrnamentTrees = BoardTest;

// The tree stands on (2,0) and (1,0); a run of greens on row 2 lies beside it.
const BoardRows grove{"R G B Y O", "Y G B R B", "B R G G Y", "O Y R P G"};

Ref<OrnamentTreeTile> Tree(BoardCoord position) { return BoardRig::TileAt(position).As<OrnamentTreeTile>(); }
Ref<OrnamentTreeController> OrnamentTreesController() { return FindComponent<OrnamentTreeController>(); }

// Counts cells, not objects, so a gift is counted when it holds a cell of the board.
int NumGifts() {
    return static_cast<int>(std::ranges::count_if(BoardRig::Logic().Board().Cells(), [](const auto& cell) {
        return cell->Tile().template Is<OrnamentTreeGiftTile>();
    }));
}

TEST_F(OrnamentTrees, AMatchBesideATreeThrowsAGiftThatOpensIntoASpecialTileForTheGoal) {
    // The controller takes the chances of columns, rows and bombs first, so 100 in front makes the
    // gift open into a column tile. The last two numbers of the tree name its preferred cell,
    // [3,2].
    Start(grove, {.win = "TreeGifts(1)", .specials = "OrnamentTreeController(100,0,0,0);OrnamentTree(2,0,3,2)"});
    const Ref<OrnamentTreeTile> tree = Tree({2, 0});
    ASSERT_TRUE(tree);
    EXPECT_EQ(TileAt({1, 0}), tree) << "it stands on the cell above as well";
    EXPECT_EQ(OrnamentTreesController()->TreeTiles().size(), 1U);
    const int& hits = CountOf(OrnamentTreeTile::OnOrnamentTreeTileMatched);

    // The green from [1,1] completes [2,1], [2,2] and [2,3]. Its first cell touches the tree's
    // right side, hence the side checked below.
    Swap({1, 1}, {2, 1});
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(tree->currentHit, OrnamentTreeTile::HitTree::right);
    Wait(1.5f);
    Settle();
    ASSERT_TRUE(TileAt({3, 2}).Is<OrnamentTreeGiftTile>()) << "on its preferred cell";
    EXPECT_TRUE(tree->ornamentTreeTileRenderer->AllowMatches()) << "lit again";
    EXPECT_FALSE(tree->isSpawning);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "0 / 1");
    EXPECT_TRUE(Cell({3, 2}).AllowsTileFalling());

    // Opening the gift puts the special tile on the same cell, and it is this opening that the
    // goal counts, not the landing.
    Hit({3, 2});
    EXPECT_TRUE(TileAt({3, 2}).Is<ColumnDestroyTile>());
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 1");
    EXPECT_TRUE(Logic().IsWinReported());
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(OrnamentTrees, ADarkTreeIsNotQueuedAgainAndABlastHitsItWithoutDestroyingIt) {
    Start(grove, {.specials = "OrnamentTreeController(0,0,0,0);OrnamentTree(2,0)"});
    const Ref<OrnamentTreeTile> tree = Tree({2, 0});
    const int& hits = CountOf(OrnamentTreeTile::OnOrnamentTreeTileMatched);
    // Destroy is just a hit for a tree. Both are reported, but the second finds it dark and
    // already queued, so there is one gift and not two.
    tree->Destroy();
    tree->Destroy();
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(OrnamentTreesController()->TreesToSpawn().size(), 1U);
    EXPECT_FALSE(tree->ornamentTreeTileRenderer->AllowMatches());
    // The direct hits set nothing moving, so the board is unsettled by hand; the throw comes when
    // it is still again.
    Logic().UnsettleBoard();
    Wait(1.5f);
    Settle();
    EXPECT_EQ(NumGifts(), 1);

    // The bomb on [3,1] has the tree's lower cell [2,0] at its corner, within the blast.
    Factory().SpawnSpecificTileAt({3, 1}, TileSpawnType::BombTile, TileColorType::Orange)->Destroy();
    Wait(1.5f);
    Settle();
    ASSERT_TRUE(tree);
    EXPECT_GE(hits, 3) << "the blast, and maybe runs that its hole made";
    EXPECT_TRUE(tree->IsInPlace());
    EXPECT_EQ(TileAt({1, 0}), tree);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(OrnamentTrees, ATreeHitWhileTheOthersThrowThrowsOnTheNextStillBoard) {
    Start({"R G B Y O P", "Y B R G P O", "B R G O Y R", "O Y P B R G"},
          {.specials = "OrnamentTreeController(0,0,0,0);OrnamentTree(2,0);OrnamentTree(2,5)"});
    const Ref<OrnamentTreeTile> first = Tree({2, 0});
    const Ref<OrnamentTreeTile> second = Tree({2, 5});
    first->Destroy();
    Logic().UnsettleBoard();
    ASSERT_TRUE(StepUntil([] { return BoardRig::Logic().UnstableLock() > 0; })) << "the throw holds the board";
    second->Destroy();
    // The first tree stays in the queue while its gift is on the way, so the second makes two.
    EXPECT_EQ(OrnamentTreesController()->TreesToSpawn().size(), 2U);
    Wait(1.5f);
    Settle();
    // The second round of waiting is for the second tree, which missed the first throw.
    Wait(1.5f);
    Settle();
    EXPECT_EQ(NumGifts(), 2);
    EXPECT_TRUE(first->ornamentTreeTileRenderer->AllowMatches());
    EXPECT_TRUE(second->ornamentTreeTileRenderer->AllowMatches());
    EXPECT_TRUE(OrnamentTreesController()->TreesToSpawn().empty());
}

TEST_F(OrnamentTrees, AHitFromAboveOrBelowKeepsTheLastSide) {
    // A run of blues beside the tree's right, then one of purples below it.
    const BoardRows rows{"R G B Y R", "Y B G B Y", "B G B O O", "O P P Y P"};
    Start(rows, {.specials = "OrnamentTree(2,1)"});
    Ref<OrnamentTreeTile> tree = Tree({2, 1});
    // Makes [3,1], [3,2] and [3,3] purple. Only [3,1] touches the tree, from below, which gives
    // neither left nor right.
    Swap({3, 3}, {3, 4});
    EXPECT_EQ(tree->currentHit, OrnamentTreeTile::HitTree::unknown) << "the side is drawn for the hit alone";
    EXPECT_FALSE(tree->ornamentTreeTileRenderer->AllowMatches());

    // A new start gives a new tree with no side yet, so the order of the two hits can be turned
    // round.
    Start(rows, {.specials = "OrnamentTree(2,1)"});
    tree = Tree({2, 1});
    // Brings a blue to [1,2], between those on [0,2] and [2,2]; the run passes both cells of the
    // tree on its right.
    Swap({1, 2}, {1, 3});
    EXPECT_EQ(tree->currentHit, OrnamentTreeTile::HitTree::right);
    Swap({3, 3}, {3, 4});
    EXPECT_EQ(tree->currentHit, OrnamentTreeTile::HitTree::right);
}

TEST_F(OrnamentTrees, AGiftGoesToAnyPlainTileWhenItsCellsHoldNone) {
    // The one preferred cell, [1,1], holds a bomb. A gift replaces plain tiles alone, so the bomb
    // must still be there and the gift elsewhere.
    Start({"R G B", "Y R* O", "B G R", "O Y B"}, {.specials = "OrnamentTreeController(0,0,0,0);OrnamentTree(2,0,1,1)"});
    Hit({2, 0});
    Wait(1.5f);
    Settle();
    EXPECT_TRUE(TileAt({1, 1}).Is<BombTile>());
    EXPECT_EQ(NumGifts(), 1);

    // The tree covers the left column, and the right one holds two special tiles, so no cell can
    // take a gift.
    Start({"R* G|", "@ B-"}, {.specials = "OrnamentTreeController(0,0,0,0);OrnamentTree(1,0)"});
    const Ref<OrnamentTreeTile> tree = Tree({1, 0});
    Hit({1, 0});
    EXPECT_EQ(NumGifts(), 0);
    EXPECT_TRUE(tree->ornamentTreeTileRenderer->AllowMatches()) << "no cell: it lights up again at once";
    EXPECT_FALSE(tree->isSpawning);
}

TEST_F(OrnamentTrees, AMetGoalThrowsNoMoreAndLeavesTheTreeDark) {
    // The goal of 50 reds keeps the level going after the single gift has been counted, so that
    // the tree can be hit once more.
    Start(grove,
          {.win = "TreeGifts(1);Red(50)", .specials = "OrnamentTreeController(0,0,100,0);OrnamentTree(2,0,3,3)"});
    Hit({2, 0});
    Wait(1.5f);
    Settle();
    Hit({3, 3});
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 1");
    EXPECT_TRUE(TileAt({3, 3}).Is<BombTile>());

    const Ref<OrnamentTreeTile> tree = Tree({2, 0});
    Hit({2, 0});
    Wait(1.5f);
    Settle();
    EXPECT_EQ(NumGifts(), 0);
    EXPECT_FALSE(tree->ornamentTreeTileRenderer->AllowMatches());
    // The flag set by the hit is not cleared, as no throw follows to end it.
    EXPECT_TRUE(tree->isSpawning);
}

TEST_F(OrnamentTrees, TheChancesGiveColumnsRowsBombsAndTheRestColourBombs) {
    Start(grove, {.specials = "OrnamentTreeController(30,20,10,40);OrnamentTree(2,0)"});
    OrnamentTreeController& controller = *OrnamentTreesController();
    // The chances are added up in the order column, row, bomb: with 30, 20 and 10 the bounds are
    // 30, 50 and 60. A roll equal to a bound belongs to the next kind, so 29 gives a column and 30
    // a row.
    const std::vector<std::pair<int, TileSpawnType>> table{
        {0, TileSpawnType::ColumnDestroyTile}, {29, TileSpawnType::ColumnDestroyTile},
        {30, TileSpawnType::RowDestroyTile},   {49, TileSpawnType::RowDestroyTile},
        {50, TileSpawnType::BombTile},         {59, TileSpawnType::BombTile},
        {60, TileSpawnType::ColorBombTile},    {100, TileSpawnType::ColorBombTile}};
    for (const auto& [roll, kind] : table) EXPECT_EQ(controller.SpecialKindOf(roll), kind) << roll;

    // Now the bounds are 33, 67 and 100. Rolls run from 0 to 100 inclusive, so 100 lies past the
    // last bound; one more for the bomb moves it to 101 and takes that roll in. The fourth chance
    // is still 40, yet has no say: colour bombs get what the others leave.
    controller.probabilityRow = 34;
    controller.probabilityColumn = 33;
    controller.probabilityBomb = 33;
    EXPECT_EQ(controller.SpecialKindOf(99), TileSpawnType::BombTile);
    EXPECT_EQ(controller.SpecialKindOf(100), TileSpawnType::ColorBombTile) << "one chance in 101 is left";
    controller.probabilityBomb = 34;
    EXPECT_EQ(controller.SpecialKindOf(100), TileSpawnType::BombTile);
}

}  // namespace

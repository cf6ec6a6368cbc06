/*
 * Checks how a pile tile sends out a runner when a match is made beside it or it is hit, where
 * that runner goes, and how the pile itself changes cells. Each test places the pile through the
 * specials string, sets it off by a swap, a hit or a direct call, and steps the game until no
 * runner is left or the pile has landed. No board here asks for refills, so emptied cells can
 * still be checked at the end. Coordinates are row first, then column.
 */
#include "engine/world/Scenes.h"
#include "features/creatures/frimbles/FrimbleFromPile.h"
#include "features/creatures/frimbles/FrimblePileTile.h"
#include "support/board/BoardTest.h"

namespace {

class FrimblePileTest : public BoardTest {
protected:
    static Ref<FrimbleFromPile> Runner() { return FindComponent<FrimbleFromPile>(); }
    // The wait has a limit of 20 and gives false if a runner is still there, so callers assert on
    // the result.
    [[nodiscard]] bool WaitUntilRunnersGone() {
        return StepUntil([] { return FindComponents<FrimbleFromPile>().empty(); }, 20);
    }
};

// With the pile on (2,1), swapping (0,1) and (1,1) turns row 1 into R R R P and makes no other
// run. The cells (3,1) and (4,1) are the whole way down for a runner.
const BoardRows besidePile{"Y R Y B", "R G R P", "B P B G", "P Y P Y", "G B G B"};

TEST_F(FrimblePileTest, AMatchAboveSendsOneRunnerDownThatClearsTheColumnAndHoldsTheEnd) {
    Start(besidePile, {.win = "Score(100000)", .lose = "Moves(1)", .specials = "Tile(2,1,FrimblePileTile,None)"});
    const Ref<FrimblePileTile> pile = TileAt({2, 1}).As<FrimblePileTile>();
    ASSERT_TRUE(pile);
    // Taken before the swap, because a Ref tests false once its object is gone; that is how these
    // two tiles are later seen to be cleared.
    const Ref<NormalTile> below = TileAt({3, 1});
    const Ref<NormalTile> bottom = TileAt({4, 1});
    // A reference to the running count, so the checks below see events raised after this line.
    const int& losses = CountOf(Logic().OnLoseFinished.OnEventRaised);
    // The swap makes a run in row 1, whose middle tile stands on the pile.
    ASSERT_TRUE(BeginSwap({0, 1}, {1, 1}));
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Runner()); }, 5));
    EXPECT_EQ(FindComponents<FrimbleFromPile>().size(), 1u);
    EXPECT_EQ(Runner()->moveDirection, LinkType::Bottom);
    EXPECT_EQ(Runner()->currentPiece, &Cell({3, 1}));
    EXPECT_EQ(pile->NumOfFrimblesActive(), 1);
    EXPECT_TRUE(pile->HasPendingAction());
    Wait(1);
    // The only move is spent, but the level waits for the runner.
    EXPECT_EQ(losses, 0);
    ASSERT_TRUE(WaitUntilRunnersGone());
    Settle();
    EXPECT_FALSE(below);
    EXPECT_FALSE(bottom);
    EXPECT_EQ(pile->NumOfFrimblesActive(), 0);
    EXPECT_EQ(TileAt({2, 1}), pile);
    EXPECT_EQ(Cell({3, 1}).BlockCount() + Cell({4, 1}).BlockCount(), 0);
    EXPECT_FALSE(Cell({4, 1}).hasFrimble);
    // The loss was only held back: with the runner gone it must still arrive, and once.
    ASSERT_TRUE(StepUntil([&] { return losses == 1; }, 5));
}

TEST_F(FrimblePileTest, APileInTheCornerSendsItsRunnerDownWhenNoCellLiesOpposite) {
    Start({"P R Y B", "G R G Y", "B Y R P", "Y B Y G"},
          {.win = "Score(100000)", .lose = "Moves(9)", .specials = "Tile(0,0,FrimblePileTile,None)"});
    // The swap brings the R to (2,1) and completes column 1 from (0,1) to (2,1). The match lies to
    // the right of the pile, so the cell opposite would be (0,-1), off the board, and the runner
    // starts at (1,0) instead.
    ASSERT_TRUE(BeginSwap({2, 1}, {2, 2}));
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Runner()); }, 5));
    EXPECT_EQ(Runner()->moveDirection, LinkType::Bottom);
    EXPECT_EQ(Runner()->currentPiece, &Cell({1, 0}));
    ASSERT_TRUE(WaitUntilRunnersGone());
    Settle();
    EXPECT_TRUE(TileAt({0, 0}).As<FrimblePileTile>());
}

TEST_F(FrimblePileTest, ABlastReleasesARunnerAndLeavesThePile) {
    Start(besidePile, {.win = "Score(100000)", .lose = "Moves(9)", .specials = "Tile(2,1,FrimblePileTile,None)"});
    const Ref<NormalTile> pile = TileAt({2, 1});
    pile->Destroy();
    ASSERT_TRUE(Runner());
    EXPECT_EQ(FindComponents<FrimbleFromPile>().size(), 1u);
    // Which way a hit sends the runner is left open; its first cell must only agree with its
    // direction. Going down, for example, (3,1) minus (2,1) gives (1,0).
    const BoardCoord from = Runner()->currentPiece->BoardPosition() - BoardCoord{2, 1};
    EXPECT_EQ(OffsetOf(Runner()->moveDirection), from);
    ASSERT_TRUE(WaitUntilRunnersGone());
    Settle();
    EXPECT_EQ(TileAt({2, 1}), pile);
}

TEST_F(FrimblePileTest, WithoutMoveOnHitThePileMovesToTheNextFreeCellOnceItsRunnerHasGone) {
    BoardRows rows = besidePile;
    // The top cell of column 3 starts empty. It is the single target that FrimblePileMoves gives
    // this pile, and nothing lies above it that could fall in.
    rows[0] = "Y R Y .";
    Start(rows, {.win = "Score(100000)",
                 .lose = "Moves(9)",
                 .specials = "Tile(2,1,FrimblePileTile,None);FrimblePileMoves(2,1,0,3)"});
    const Ref<FrimblePileTile> pile = TileAt({2, 1}).As<FrimblePileTile>();
    ASSERT_EQ(pile->possibleMovePositions.size(), 1u);
    Swap({0, 1}, {1, 1});
    ASSERT_TRUE(WaitUntilRunnersGone());
    ASSERT_TRUE(StepUntil([&] { return TileAt({0, 3}) == pile && !pile->IsPileMoving(); }, 10));
    Settle();
    EXPECT_NE(TileAt({2, 1}), pile);
    EXPECT_EQ(pile->BoardPiece(), &Cell({0, 3}));
    EXPECT_TRUE(FindLooseEnds().empty());
}

TEST_F(FrimblePileTest, ATileLaidOnTheCellAPileMovesToIsTakenAwayAndTheCellStaysClosedUntilThePileLands) {
    Start(besidePile, {.win = "Score(100000)",
                       .lose = "Moves(9)",
                       .specials = "Tile(2,1,FrimblePileTile,None);FrimblePileMoves(2,1,3,3)"});
    const Ref<FrimblePileTile> pile = TileAt({2, 1}).As<FrimblePileTile>();
    ASSERT_TRUE(pile);
    const Ref<NormalTile> above = TileAt({2, 3});
    // A cell in the middle of a column is emptied, and the pile sent there before the tile above can fall.
    const Ref<NormalTile> gem = TileAt({3, 3});
    // The cell lets go of the gem before the object is destroyed, so it is free at once, without a
    // match or a hit.
    Cell({3, 3}).SetTile(nullptr);
    gem->Object().Destroy();
    pile->MoveFrimblePile();
    ASSERT_TRUE(Cell({3, 3}).willHaveSpecialTile);
    Wait(0.2f);
    // While the pile is on its way, a tile is laid on the cell, as a carrot basket's creature does.
    const Ref<NormalTile> laid = Factory().SpawnSpecificTileAt<NormalTile>({3, 3}, TileColorType::Red);
    ASSERT_TRUE(laid);
    ASSERT_TRUE(StepUntil([&] { return !pile->IsPileMoving(); }, 10));
    Settle();
    EXPECT_EQ(TileAt({3, 3}), pile);
    EXPECT_EQ(pile->BoardPiece(), &Cell({3, 3}));
    EXPECT_FALSE(laid);
    // The tile above waited for the pile instead of falling into its cell.
    EXPECT_EQ(TileAt({2, 3}), above);
    EXPECT_EQ(above->BoardPiece(), &Cell({2, 3}));
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

}  // namespace

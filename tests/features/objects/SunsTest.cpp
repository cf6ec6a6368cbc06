/*
 * Feeds, starves and explodes suns, and checks their size, the cells they block and the points and
 * frost they leave. A sun starts at size 2, grows by one for a batch of matches beside it and
 * shrinks after a move that did not feed it. Feed and direct calls to UpdateSize or Explode bring
 * a sun to the wanted state without playing the moves. Shrinking takes time, so the tests wait
 * before they read its result.
 */
#include "board/grid/LayeredBoardPiece.h"
#include "features/objects/sun/SunTile.h"
#include "features/objects/sun/SunTileSpawnController.h"
#include "support/board/BoardTest.h"

namespace {

class Suns : public BoardTest {
protected:
    /// A swap that makes two runs out of the sun's reach.
    const BoardRows away{"1600 Y B Y", "P O P O", "P G R G", "O R G R"};

    /// Grows it as a batch of matches would, and ends the batch.
    static void Feed(SunTile& sun, int times) {
        // The event closes the batch after each growth. Without it, several calls would belong to
        // the same batch, in which a sun grows once.
        for (int time = 0; time < times; ++time) {
            sun.UpdateSize(1);
            Match3BoardGameLogic::OnDestroyLastFoundMatches.Raise();
        }
    }
};

TEST_F(Suns, MatchesBesideASunGrowItOncePerBatchAndAMoveThatFeedsItDoesNotShrinkIt) {
    // One swap makes a run on either side of the sun.
    Start({"R 1600 R", "G R G", "R G R"}, {.lose = "Moves(9)"});
    const Ref<SunTile> sun = TileAt({0, 1}).As<SunTile>();
    ASSERT_EQ(sun->currentSize(), 2);
    Swap({1, 1}, {2, 1});
    // From 2 to 3 is one step for the whole batch, and the move itself does not take it back.
    EXPECT_EQ(sun->currentSize(), 3);

    // A move that does not feed it takes it back.
    Start(away, {.lose = "Moves(9)"});
    const Ref<SunTile> other = TileAt({0, 0}).As<SunTile>();
    Feed(*other, 1);
    // The sun was fed up to 3, and this unfed move brings it down to 2 again.
    Swap({2, 2}, {3, 2});
    Wait(0.5f);
    EXPECT_EQ(other->currentSize(), 2);
}

TEST_F(Suns, AStarvedSunFadesWithoutPointsAndLeavesTheFrostUnderIt) {
    BoardRows rows = away;
    rows[0] = "111600 Y B Y";
    Start(rows, {.lose = "Moves(9)"});
    const int& shrinks = CountOf(SunTile::OnSunTileShrink);
    // Brings the sun from 2 to 1, so the one unfed move below is enough to finish it. That makes
    // two shrinks in all, one by hand and one by the move.
    TileAt({0, 0}).As<SunTile>()->UpdateSize(-1);
    Swap({2, 2}, {3, 2});
    // Taken when the points of the two runs are already in but before the sun has faded, so any
    // later change would come from the sun.
    const int scoreAfterRuns = Score();
    Wait(1);
    EXPECT_EQ(shrinks, 2);
    EXPECT_FALSE(TileAt({0, 0}).Is<SunTile>());
    // The one layer of frost is still there: fading, unlike exploding, leaves the cell beneath
    // untouched.
    EXPECT_EQ(dynamic_cast<LayeredBoardPiece&>(Cell({0, 0})).NumLayers(), 1);
    EXPECT_EQ(Score(), scoreAfterRuns) << "a faded sun scores nothing";
}

TEST_F(Suns, ALineThroughASunGrowsItAndLeavesItInPlace) {
    Start({"1600 G R-", "Y B Y"});
    const Ref<SunTile> sun = TileAt({0, 0}).As<SunTile>();
    TileAt({0, 2})->Destroy();
    Wait(2);
    ASSERT_TRUE(sun);
    EXPECT_EQ(sun->currentSize(), 3);
    EXPECT_TRUE(sun->IsInPlace());
}

TEST_F(Suns, AnExplosionBlocksTheCellsWithinTwoStepsAndClearsTheTilesAroundIt) {
    Start({"Y B Y B Y", "G R 111500 G R", "P O 1600 P O", "R G B R G", "B Y R Y B"});
    const int& bursts = CountOf(SunTile::OnSunTileBeginDestroy);
    const Ref<SunTile> sun = TileAt({2, 2}).As<SunTile>();
    // Sets the explosion off directly, whatever the size. The cells must be blocked as soon as the
    // call returns, since no step comes before the checks.
    sun->Explode();
    EXPECT_EQ(bursts, 1);
    // Distance is counted in rows plus columns: (1,1) is 1 + 1 = 2 steps away and blocked, while
    // the corner (0,0) is 2 + 2 = 4 away and stays free.
    for (const BoardCoord cell : {BoardCoord{0, 2}, {1, 1}, {2, 0}, {2, 4}, {4, 2}, {3, 3}, {2, 2}}) {
        EXPECT_TRUE(Cell(cell).IsBlocked()) << cell.Label();
    }
    EXPECT_FALSE(Cell({0, 0}).IsBlocked());
    Settle();
    EXPECT_FALSE(sun);
    EXPECT_EQ(dynamic_cast<LayeredBoardPiece&>(Cell({1, 2})).NumLayers(), 0);
    // The tile above the empty frost fell into it at the start; of 24 tiles the sun and the eight around it have gone.
    int left = 0;
    // Counts characters, not tiles. The two agree as long as the tiles left are plain ones drawn
    // with a single letter.
    for (const std::string& row : Picture())
        left += static_cast<int>(std::ranges::count_if(row, [](char c) { return c != ' ' && c != '.'; }));
    EXPECT_EQ(left, 15);
    EXPECT_TRUE(FindLooseEnds().empty());
}

TEST_F(Suns, AtTheEndOfTheGameASunNoLongerShrinks) {
    Start(away, {.lose = "Moves(9)"});
    const Ref<SunTile> sun = TileAt({0, 0}).As<SunTile>();
    // The move does not feed the sun, but the game is over before the board is reported stable, so
    // the size stays at 2.
    Logic().loseConditions->RaiseOnNewMove();
    Logic().SetIsGameOver(true);
    Match3BoardGameLogic::OnPostStableBoard.Raise();
    Wait(1);
    ASSERT_TRUE(sun);
    EXPECT_EQ(sun->currentSize(), 2);
}

TEST_F(Suns, TheControllerQueuesOneSunAtATimeBelowItsCap) {
    Start({"1600 R G R", "B G B Y", "Y B Y G"}, {.lose = "Moves(9)", .specials = "SunTileSpawnController(2,100)"});
    ASSERT_TRUE(SunTileSpawnController::Instance());
    Logic().loseConditions->RaiseOnNewMove();
    EXPECT_EQ(Logic().NumInImmediateSpawnList(TileSpawnType::SunTile), 1);
    // The first queued sun has not come in yet, so a second move adds no other.
    Logic().loseConditions->RaiseOnNewMove();
    EXPECT_EQ(Logic().NumInImmediateSpawnList(TileSpawnType::SunTile), 1);

    // Here two suns already stand on the board, so the same controller queues none.
    Start({"1600 1600 G R", "B G B Y"}, {.lose = "Moves(9)", .specials = "SunTileSpawnController(2,100)"});
    Logic().loseConditions->RaiseOnNewMove();
    EXPECT_EQ(Logic().NumInImmediateSpawnList(TileSpawnType::SunTile), 0);
}

}  // namespace

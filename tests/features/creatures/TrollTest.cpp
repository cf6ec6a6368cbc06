/*
 * Exercises a two-hit-point troll that walks down when a move leaves it alone and is pushed aside
 * when a match or a line touches it. StartWithTroll builds the level and finds the troll, a swap
 * or hit sets things off, and FinishTurn waits for the walk before the outcome is read. The later
 * tests cover the turn's limits: the last move, an exit, and neighbours the troll must not step
 * on.
 */
#include "board/goals/WinConditionList.h"
#include "features/creatures/trolls/TrollTile.h"
#include "features/creatures/trolls/WinDestroyTilesTroll.h"
#include "features/objects/gift_box/GiftBoxTile.h"
#include "features/objects/rose/RoseTile.h"
#include "support/board/BoardTest.h"

namespace {

class TrollTest : public BoardTest {
protected:
    void StartWithTroll(const BoardRows& rows, BoardSetup setup = {}) {
        // This replaces any win goal the caller passed, while the other settings are kept. The
        // setup is a copy, so the caller's own is untouched.
        setup.win = "RoseBlossom(1,1)";
        Start(rows, setup);
        // A second call in the same test points this at the new board's troll, so the hit points
        // start afresh.
        troll = FindComponent<TrollTile>();
    }
    /// The troll walks after the board has settled, and unsettles it again.
    void FinishTurn() {
        Wait(2);
        Settle();
    }
    BoardCoord Place() const { return troll->BoardPiece()->BoardPosition(); }

    Ref<TrollTile> troll;
};

}  // namespace

TEST_F(TrollTest, ItWalksDownAfterAMoveThatMissedItAndCrushesWhatIsThere) {
    StartWithTroll({"1801 X R R B", "Y X G O R"});
    // The swap makes three reds in columns 2 to 4 of the top row. The hole in column 1 keeps them
    // from touching the troll, so it keeps both hit points and walks.
    Swap({0, 4}, {1, 4});
    FinishTurn();
    EXPECT_EQ(Picture(), (BoardRows{". X . . .", "TrollTile X G O B"}));
    EXPECT_EQ(troll->HP(), 2);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(TrollTest, AMatchPushesItAwayButNeverDown) {
    StartWithTroll({"R R B 1801 Y", "G O R P O"});
    // The reds fill columns 0 to 2, and the troll in column 3 is pushed away from them to column
    // 4.
    Swap({0, 2}, {1, 2});
    FinishTurn();
    EXPECT_EQ(Place(), (BoardCoord{0, 4}));
    EXPECT_EQ(troll->HP(), 1);

    StartWithTroll({"R R B", "1801 O R", "G Y P"});
    // Here the reds lie right above the troll. Away from them would be down, so it stays in row 1
    // but still loses a hit point.
    Swap({0, 2}, {1, 2});
    FinishTurn();
    EXPECT_EQ(Place(), (BoardCoord{1, 0}));
    EXPECT_EQ(troll->HP(), 1);
}

TEST_F(TrollTest, ALinePushesItOnceAndTakesOneHitPoint) {
    StartWithTroll({"R- G 1801 Y B"});
    Hit({0, 0});
    FinishTurn();
    EXPECT_EQ(Place(), (BoardCoord{0, 3}));
    EXPECT_EQ(troll->HP(), 1);
}

TEST_F(TrollTest, TwoHitsAtOnceOnTheLastMoveScoreOnceAndWin) {
    // The T of reds touches it from above and from the right, and it has nowhere to be pushed.
    StartWithTroll({"X R X", "R B R", "1801 R G", "X R Y"}, {.lose = "Moves(1)"});
    // Both counters are taken before the swap, so that nothing raised during the turn is missed.
    const int& hits = CountOf(TrollTile::OnTrollHit);
    const int& lost = CountOf(Logic().OnLoseFinished.OnEventRaised);
    Swap({0, 1}, {1, 1});
    ASSERT_TRUE(StepUntil([] { return Logic().LevelWon(); }, 10));
    EXPECT_FALSE(troll);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(lost, 0);
    // Two hits on one troll still make one troll destroyed.
    EXPECT_EQ(Logic().winConditions->Get<WinDestroyTilesTroll>()->destroyTiles.at(0).current, 1);
    // Its two hits, then the five reds at the multiplier's second step.
    EXPECT_EQ(Score(), 100 + 300 + 5 * (60 + 50));
}

TEST_F(TrollTest, AWalkCutShortByTheEndDoesNotHoldUpTheLoss) {
    StartWithTroll({"1801 X R R B", "Y X G O R"}, {.lose = "Moves(1)"});
    const int& lost = CountOf(Logic().OnLoseFinished.OnEventRaised);
    // The same swap starts a walk in the first test; here it also spends the only move, so the
    // loss and the walk fall together.
    Swap({0, 4}, {1, 4});
    FinishTurn();
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(troll->HasPendingAction());
}

TEST_F(TrollTest, OneThatLeavesByAnExitIsNotCountedAndIsReplaced) {
    StartWithTroll({"Y X R R B", "1801 X G O R"}, {.spawners = {"#", "D"}, .eligibleSpawners = {"1801"}});
    Swap({0, 4}, {1, 4});
    FinishTurn();
    // The old reference is empty, so the troll found at the top left below is a new one.
    EXPECT_FALSE(troll);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "0 / 1");
    EXPECT_TRUE(TileAt({0, 0}).Is<TrollTile>());
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(TrollTest, ItDoesNotWalkOntoARoseThatAHitWouldOnlyOpen) {
    StartWithTroll({"1801 X R R B", "Y X G O R"}, {.specials = "Tile(1,0,RoseTile,None)"});
    const Ref<RoseTile> rose = TileAt({1, 0}).As<RoseTile>();
    Swap({0, 4}, {1, 4});
    FinishTurn();
    EXPECT_EQ(Place(), (BoardCoord{0, 0}));
    EXPECT_EQ(rose->HP(), 0) << "nor does it hit the rose";
}

TEST_F(TrollTest, ItDoesNotWalkOntoAGiftBoxNorTakeALockFromIt) {
    StartWithTroll({"1801 X R R B", "Y X G O R"}, {.specials = "Tile(1,0,GiftBoxTile,None)"});
    const Ref<GiftBoxTile> box = TileAt({1, 0}).As<GiftBoxTile>();
    ASSERT_TRUE(box);
    // The number is read before the turn, so the test holds whatever number of locks a box starts
    // with.
    const int locks = box->HP();
    Swap({0, 4}, {1, 4});
    FinishTurn();
    EXPECT_EQ(Place(), (BoardCoord{0, 0}));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->HP(), locks);
}

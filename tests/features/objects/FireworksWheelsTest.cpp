/*
 * Checks wheels that a hit or a match beside them sends rolling along their row. A wheel removes
 * the tiles it rolls through, loses a point for one of its own colour, turns at edges and at
 * things that will not go, and then either lands in a cell or bursts at 0 HP, which the Fireworks
 * goal counts. Some tests let a hit start the roll, others set hitDirection and call StartSpinning
 * so they can step in midway. Many end by checking that a roll leaves no hold or loose end behind.
 */
#include "board/goals/WinConditionList.h"
#include "board/level_text/LevelValidator.h"
#include "board/tiles/TilesDictionary.h"
#include "board/turn/Holds.h"
#include "features/objects/fireworks_wheel/FireworksWheelTile.h"
#include "features/objects/fireworks_wheel/FireworksWheelTileSpinningController.h"
#include "features/objects/fireworks_wheel/WinDestroyTilesFireworksWheel.h"
#include "support/board/BoardTest.h"

namespace {

class FireworksWheels : public BoardTest {
protected:
    static Ref<FireworksWheelTile> WheelAt(BoardCoord position) { return TileAt(position).As<FireworksWheelTile>(); }
    // Finds a wheel wherever it has rolled to and is empty once none is left, so use it after a
    // roll, when the start cell no longer tells where the wheel is.
    static Ref<FireworksWheelTile> AnyWheel() { return FindComponent<FireworksWheelTile>(); }
};

// A run beside the blue wheel, on its left: it rolls right, through the orange and the blue, turns at the edge, and
// lands once it has gone three cells; only the blue costs it a point.
TEST_F(FireworksWheels, AMatchBesideAWheelRollsItAwayThroughTheTilesUntilItLands) {
    Start({"G Y R O P G", "Y G R 2906 O B", "O R P Y G O"}, {.lose = "Moves(5)"});
    const int& hits = CountOf(FireworksWheelTile::OnFireworksWheelTileHit);
    const Ref<NormalTile> orange = TileAt({1, 4});
    const Ref<NormalTile> blue = TileAt({1, 5});
    // The red from (2,1) goes to (2,2) and completes column 2. Its middle tile at (1,2) touches
    // the wheel's left side, which is why the wheel rolls right.
    Swap({2, 1}, {2, 2});
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(orange);
    EXPECT_FALSE(blue);
    const Ref<FireworksWheelTile> wheel = AnyWheel();
    ASSERT_TRUE(wheel);
    // The wheel starts with 5: the orange at (1,4) costs nothing, the blue at (1,5) costs one.
    EXPECT_EQ(wheel->HP(), 4);
    EXPECT_TRUE(wheel->IsInPlace());
    EXPECT_EQ(wheel->BoardPiece()->BoardPosition().row, 1);
    EXPECT_FALSE(wheel->Spinning().isSpinning);
    EXPECT_EQ(Logic().UnstableLock(), 0);
    EXPECT_EQ(FindLooseEnds(), std::vector<std::string>{});
}

TEST_F(FireworksWheels, ATileThatSomethingElseRemovesBesideItLeavesItButAHitSetsItRolling) {
    Start({"G Y R O P G", "Y G R 2906 O B", "O R P Y G O"});
    const int& hits = CountOf(FireworksWheelTile::OnFireworksWheelTileHit);
    // This tile lies straight above the wheel, but it goes by a hit and not in a match, so the
    // wheel must not count it as its own.
    Hit({0, 3});
    EXPECT_EQ(hits, 0) << "a neighbour that was not matched";
    EXPECT_TRUE(WheelAt({1, 3}));

    Hit({1, 3});
    EXPECT_EQ(hits, 1);
    ASSERT_TRUE(AnyWheel());
    EXPECT_TRUE(AnyWheel()->IsInPlace());
    EXPECT_EQ(FindLooseEnds(), std::vector<std::string>{});
}

// The board is wider than eight: the wheel goes on to the last column, and turns there.
TEST_F(FireworksWheels, AWheelRollsToTheBoardsOwnEdgeAndBurstsAtItsLastPoint) {
    Start({"R G B Y O R G Y 2906 B", "G O R G Y B O R G Y"}, {.win = "Fireworks(1)", .lose = "Moves(5)"});
    const Ref<FireworksWheelTile> wheel = WheelAt({0, 8});
    // With one point left, the blue at (0,9) is enough to burst the wheel in the middle of its
    // roll.
    wheel->SetHP(1);
    const Ref<NormalTile> last = TileAt({0, 9});
    const int& bursts = CountOf(FireworksWheelTile::OnFireworksWheelTileDestroy);
    Hit({0, 8});
    EXPECT_FALSE(last) << "it rolled right, towards the one blue within reach on that side";
    EXPECT_EQ(bursts, 1);
    EXPECT_FALSE(AnyWheel());
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 1");
    EXPECT_TRUE(Logic().IsWinReported());
    // A wheel that bursts while rolling never lands, so the burst itself has to give back the
    // hold; otherwise the board could not settle.
    EXPECT_EQ(Logic().UnstableLock(), 0);
}

// Holds taken by others are theirs: a wheel that bursts where it stands gives back nothing it did not take.
TEST_F(FireworksWheels, AWheelThatBurstsAtRestReleasesNoHoldOfAnotherFeature) {
    Start({"R G B", "G 2906 O", "B O R"}, {.win = "Fireworks(2)"});
    // The optional lets the test choose the moment at which this hold ends.
    std::optional<BoardHold> other;
    other.emplace();
    // This wheel has not rolled, so it took no hold. Releasing one anyway would bring the lock
    // from 1 to 0 while the other holder still relies on it.
    WheelAt({1, 1})->SetHP(0);
    Wait(1);
    EXPECT_FALSE(AnyWheel());
    EXPECT_EQ(Logic().UnstableLock(), 1);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 2");
    other.reset();
    Settle();
    EXPECT_FALSE(Logic().IsWinReported());
}

TEST_F(FireworksWheels, ARollingWheelStartsTheOneItMeetsAndTurnsBack) {
    Start({"R 2906 G Y 2902 O P G", "G O R G Y B O R"}, {.lose = "Moves(5)"});
    const Ref<FireworksWheelTile> striker = WheelAt({0, 1});
    const Ref<FireworksWheelTile> struck = WheelAt({0, 4});
    const int& hits = CountOf(FireworksWheelTile::OnFireworksWheelTileHit);
    // hitDirection is the side the push comes from, so Left sends the wheel to the right.
    striker->Spinning().hitDirection = OrthogonalTileSides::Left;
    striker->Spinning().StartSpinning();
    // The limit of 200 frames makes a meeting that never happens fail the next check instead of
    // looping forever.
    for (int frame = 0; frame < 200 && !struck->Spinning().isSpinning; ++frame) Step();
    EXPECT_TRUE(struck->Spinning().isSpinning);
    EXPECT_EQ(struck->Spinning().hitDirection, OrthogonalTileSides::Left) << "it rolls the same way, to the right";
    Settle();
    EXPECT_EQ(hits, 2);
    ASSERT_TRUE(striker);
    ASSERT_TRUE(struck);
    // The wheels may not pass through each other: the striker began at column 1, left of the other
    // at column 4, and must end on its left.
    EXPECT_LT(striker->BoardPiece()->BoardPosition().col, struck->BoardPiece()->BoardPosition().col);
    EXPECT_TRUE(striker->IsInPlace());
    EXPECT_TRUE(struck->IsInPlace());
    EXPECT_EQ(FindLooseEnds(), std::vector<std::string>{});
}

// A sweet leaves the board only through an exit: a wheel that comes to rest over one lands beside it instead of
// taking its cell, and one that meets one on its way turns back.
TEST_F(FireworksWheels, ATileThatWillNotGoKeepsItsCellAndTheWheelLandsBesideIt) {
    Start({"G 2906 R Y", "B O G R"}, {.lose = "Moves(5)"});
    const Ref<FireworksWheelTile> wheel = WheelAt({0, 1});
    wheel->Spinning().hitDirection = OrthogonalTileSides::Left;
    wheel->Spinning().StartSpinning();
    // Two frames get the roll under way, so the sweet can be put into the wheel's start cell while
    // the wheel is still rolling.
    Step();
    Step();
    ASSERT_TRUE(wheel->Spinning().isSpinning);
    const Ref<NormalTile> sweet = Factory().SpawnSpecificTileAt({0, 1}, TileSpawnType::CandyTile, TileColorType::Blue);
    // Raising the count above maxBounces ends the roll early, with the sweet's cell still close
    // by.
    wheel->Spinning().numBounces = wheel->Spinning().maxBounces + 1;
    Settle();
    ASSERT_TRUE(sweet);
    EXPECT_EQ(TileAt({0, 1}), sweet);
    EXPECT_TRUE(wheel->IsInPlace());
    EXPECT_NE(wheel->BoardPiece()->BoardPosition().col, 1);
    EXPECT_EQ(FindLooseEnds(), std::vector<std::string>{});

    // Now the sweet is in place before the roll. The wheel goes right from column 1, may take the
    // G at column 2, and has to stay left of column 3.
    Start({"R 2906 G 2202 Y O", "G O R G Y B"}, {.lose = "Moves(5)"});
    const Ref<NormalTile> other = TileAt({0, 3});
    const Ref<FireworksWheelTile> roller = WheelAt({0, 1});
    roller->Spinning().hitDirection = OrthogonalTileSides::Left;
    roller->Spinning().StartSpinning();
    Settle();
    EXPECT_EQ(TileAt({0, 3}), other);
    EXPECT_LT(roller->BoardPiece()->BoardPosition().col, 3);
    EXPECT_EQ(FindLooseEnds(), std::vector<std::string>{});
}

TEST_F(FireworksWheels, AHitWhileItSettlesAfterALandingIsLost) {
    Start({"R G B Y O P", "G 2906 O R G Y"});
    const Ref<FireworksWheelTile> wheel = WheelAt({1, 1});
    const int& hits = CountOf(FireworksWheelTile::OnFireworksWheelTileHit);
    wheel->Destroy();
    // The loop looks for the short time after landing when isSpinning is already false but
    // isStoppingSpinning still holds. It gives up after 300 frames.
    for (int frame = 0; frame < 300 && !(wheel->Spinning().isStoppingSpinning && !wheel->Spinning().isSpinning);
         ++frame) {
        Step();
    }
    ASSERT_TRUE(wheel->Spinning().isStoppingSpinning);
    wheel->Destroy();
    EXPECT_EQ(hits, 1);
    // The count is read again after settling, because a hit that was stored instead of dropped
    // would start a second roll only now.
    Settle();
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(wheel->IsInPlace());
}

TEST_F(FireworksWheels, AfterTheLevelEndsAWheelTakesNoHitsUntilAnOfferIsTaken) {
    Start({"R G B", "G 2906 O", "B O R"});
    const Ref<FireworksWheelTile> wheel = WheelAt({1, 1});
    const int& hits = CountOf(FireworksWheelTile::OnFireworksWheelTileHit);
    // Raising the event by hand ends the level for the wheel without playing a game to its loss.
    Logic().OnLoseFinished.RaiseEvent();
    wheel->Destroy();
    Step();
    EXPECT_EQ(hits, 0);
    Match3BoardGameLogic::RaiseOnAcceptOfferEvent();
    EXPECT_FALSE(wheel->Spinning().canSpin) << "only an offer after the game is over lets it spin again";
}

TEST_F(FireworksWheels, TheGoalCountsBurstsUpToItsNumber) {
    Start({"2906 2902 2903 R", "G B Y O"}, {.win = "Fireworks(2)"});
    // Three wheels burst together against a goal of 2, so the third must not take the text past 2
    // / 2.
    for (int col = 0; col < 3; ++col) WheelAt({0, col})->SetHP(0);
    Wait(1);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "2 / 2");
    EXPECT_TRUE(Logic().winConditions->Get<WinDestroyTilesFireworksWheel>());
    Settle();
    EXPECT_TRUE(Logic().IsWinReported());
}

// The label has places for five: a template that would start a wheel with more is refused with the level.
TEST_F(FireworksWheels, AWheelThatWouldStartWithMoreHitPointsThanItsLabelShowsIsRefused) {
    Start({"R G B", "G 2906 O"});
    // The level is built and checked anew on each call, so the second call sees the changed
    // template.
    const auto faultOf = [] { return LevelValidator::FindFault(LevelData(MakeLevel({"R G B", "G 2906 O"}))); };
    EXPECT_EQ(faultOf(), std::nullopt);
    TilesDictionary templates;
    // The level lays out a blue wheel, yet a change to the red template is enough to have it
    // refused.
    const Ref<FireworksWheelTile> red =
        templates.Get(TileSpawnType::FireworksWheelTile, TileColorType::Red).As<FireworksWheelTile>();
    ASSERT_TRUE(red);
    red->maxHP = FireworksWheelTile::mostHP + 1;
    const auto fault = faultOf();
    // The template is still in use after this test, so it is put back before the result is
    // checked; fault already holds the answer.
    red->maxHP = 0;
    EXPECT_THAT(fault, testing::Optional(testing::HasSubstr("would start with 6 hit points")));
}

}  // namespace

/*
 * Sets boats off by a match, a hit or another boat, and reads their course from which tiles are
 * left once the board has settled. The layouts put blockers, goal gems or a second boat on chosen
 * sides, so that each possible course leaves a different picture.
 */
#include "board/grid/LayeredBoardPiece.h"
#include "features/covers/waves/WaveTile.h"
#include "support/board/BoardTest.h"

namespace {

using Waves = BoardTest;

TEST_F(Waves, ABoatRollsAwayFromAMatchAndSparesTheGemsThatItFrees) {
    Start({"G R X X X X", "R B X X X X", "R 122000 Y 103 121501 O"});
    // Nothing may fall into the boat's way.
    Cell({1, 1}).SetLockCount(1);
    const int& launches = CountOf(WaveTile::OnWaveTileMoveStart);
    // This completes a red run down column 0, on the boat's left, which sends it off to the right.
    Swap({0, 0}, {0, 1});
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(Picture()[2], "G . . G . .");
    EXPECT_EQ(dynamic_cast<LayeredBoardPiece&>(Cell({2, 1})).NumLayers(), 1);
    EXPECT_EQ(dynamic_cast<LayeredBoardPiece&>(Cell({2, 4})).NumLayers(), 1);
    EXPECT_EQ(Logic().UnstableLock(), 0);
}

TEST_F(Waves, WithNoSideGivenABoatMakesForTheMostBlockersAndTheFirstOfEqualLines) {
    Start({"201 201 2000 R 201"});
    Hit({0, 2});
    EXPECT_EQ(Picture()[0], ". . . R SnowTile");

    // One blocker on each side is a tie, and the right one goes.
    Start({"201 2000 201"});
    Hit({0, 1});
    EXPECT_EQ(Picture()[0], "SnowTile . .");
}

TEST_F(Waves, WithoutBlockersItMostlyMakesForTheGoal) {
    int aimed = 0;
    for (seed = 1; seed <= 40; ++seed) {
        Start({"R 2000 G"}, {.win = "Red(5)"});
        TileAt({0, 1})->OnLineHit(LineDirection::Horizontal, {});
        Hit({0, 1});
        // G must survive every run; a run counts as aimed when R, the goal's colour, is gone.
        ASSERT_TRUE(TileAt({0, 2}));
        aimed += TileAt({0, 0}) ? 0 : 1;
    }
    // Between 21 and 36 of 40 runs: aiming must be usual but not certain.
    EXPECT_GT(aimed, 20);
    EXPECT_LT(aimed, 37);
}

TEST_F(Waves, OneBoatSetsOffAnotherAcrossItsPath) {
    Start({"2000 X X", "2000 G B"});
    TileAt({1, 0}).As<WaveTile>()->goForBlocker = false;
    Hit({0, 0});
    // G and B lie in the second boat's row, so a run of the first boat down column 0 would leave
    // them standing.
    EXPECT_TRUE(Logic().Board().Tiles().empty());
}

}  // namespace

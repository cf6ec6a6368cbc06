/*
 * Checks tiles travelling between paired cells, where A marks an entry and B the exit with the
 * same number. An exit draws the next tile when it becomes empty, so each test clears the exit or
 * the cells below it and compares the resulting picture and the number of trips.
 */
#include <set>

#include "board/turn/Holds.h"
#include "features/covers/teleporters/TeleporterBehaviour.h"
#include "support/board/BoardTest.h"

namespace {

using Teleporters = BoardTest;

TEST_F(Teleporters, AMatchUnderTheExitDrawsTilesThroughInOrder) {
    Start({"O X 1B+702 G", "P X G R", "1A+706 X R Y"});
    const int& started = CountOf(TeleporterBehaviour::OnGlobalTeleportStarted);
    const int& finished = CountOf(TeleporterBehaviour::OnGlobalTeleportFinished);
    // Lines up three reds in the exit's column. The blue on the entry goes first, then P and O as
    // they drop onto it, so they stack up in the same order as before.
    Swap({1, 2}, {1, 3});
    EXPECT_EQ(Picture(), (BoardRows{". X O G", ". X P G", ". X B Y"}));
    EXPECT_EQ(started, 3);
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(TileAt({0, 2})->Object().LocalScale(), Vec3(1));
    EXPECT_EQ(FindLooseEnds(), std::vector<std::string>{});
}

TEST_F(Teleporters, ATileGoesOnThroughASecondPairToAnExitThatStartsEmpty) {
    Start({"1A+702 X 1B+1501 X 2B+1501", "X X 2A+1501 X X"});
    EXPECT_EQ(Picture()[0], ". X . X R");
}

TEST_F(Teleporters, EntriesOfOneExitTakeTurnsOneTileAtATime) {
    std::set<std::string> outcomes;
    // Which entry goes first depends on the seed. Sixteen games must show all three choices, and
    // in each just one tile has moved.
    for (seed = 1; seed <= 16; ++seed) {
        Start({"1A+702 2A+703 3A+706 X 1/2/3B+704"});
        Hit({0, 4});
        outcomes.insert(Picture()[0]);
    }
    EXPECT_EQ(outcomes, (std::set<std::string>{". G B X R", "R . B X G", "R G . X B"}));
}

TEST_F(Teleporters, AnExitThatFeedsItsOwnEntryComesToRest) {
    Start({"1B+702", "G", "Y", "1A+706"});
    const int& trips = CountOf(TeleporterBehaviour::OnGlobalTeleportStarted);
    Hit({2, 0});
    // The one gap travels round the loop: B, G and R each go through once, after which the gap is
    // back at the top and the order is R, G, B again.
    EXPECT_EQ(trips, 3);
    EXPECT_EQ(Picture(), (BoardRows{".", "R", "G", "B"}));
}

TEST_F(Teleporters, AHeldExitDelaysTheTrip) {
    Start({"1A+702 X 1B+704"});
    // Holds the exit until Release. The hit still clears its tile, but the red must wait at the
    // entry.
    CellBlock block(Cell({0, 2}));
    Hit({0, 2});
    EXPECT_EQ(Picture()[0], "R X .");
    block.Release();
    Wait(1);
    EXPECT_EQ(Picture()[0], ". X R");
}

TEST_F(Teleporters, ADropLeavesTheBoardAtAnEntryThatIsItsExit) {
    Start({"902 X X", "1A+706 X 1B+704"}, {.spawners = {"0 0 0", "D 0 0"}});
    const int& trips = CountOf(TeleporterBehaviour::OnGlobalTeleportStarted);
    TileAt({1, 2})->Destroy();
    Wait(3);
    Hit({1, 2});
    // Only the blue tile made a trip. The drop that then reached the entry left the board there
    // instead of following it.
    EXPECT_EQ(trips, 1);
    EXPECT_TRUE(Logic().Board().Tiles().empty());
}

}  // namespace

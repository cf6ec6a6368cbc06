/*
 * Checks that ice holds a gem in place until a match or a line breaks it, and that the break
 * itself does not count the gem for the goal.
 */
#include "board/goals/WinConditionList.h"
#include "support/board/BoardTest.h"

namespace {

using LockedTiles = BoardTest;

TEST_F(LockedTiles, ItNeitherMovesNorFallsUntilAMatchFreesTheGemWhichCountsLater) {
    Start({"102", "."});
    EXPECT_EQ(Picture(), (BoardRows{"R:LockedTile", "."}));

    Start({"102 G R", "B R Y"}, {.win = "Red(9)"});
    EXPECT_FALSE(BeginSwap({0, 0}, {0, 1}));
    Swap({0, 1}, {1, 1});
    EXPECT_EQ(Picture(), (BoardRows{"R . .", "B G Y"}));
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "2 / 9");

    Hit({1, 0});
    // The first hit removes the B, the freed red falls into its place, and this hit destroys and
    // counts it.
    Hit({1, 0});
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "3 / 9");
}

TEST_F(LockedTiles, ALineOnlyBreaksTheIce) {
    Start({"G- 106 Y"});
    Hit({0, 0});
    EXPECT_EQ(Picture().front(), ". B .");
}

TEST_F(LockedTiles, WhereItsMatchLeavesASpecialTileNoPlainGemAppears) {
    // The two lines of reds meet at the locked gem, whose cell must yield the R* alone, which then
    // falls two rows.
    Start({"102 R R", "R X X", "R X X"});
    EXPECT_EQ(Picture(), (BoardRows{". . .", ". X X", "R* X X"}));
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

}  // namespace

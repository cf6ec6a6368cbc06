/*
 * Checks eaters, tiles that eat nearby tiles of their own colour once the player has made a first
 * move. HP is what an eater still has to eat: it starts at 3, each bite takes one, and at 0 the
 * eater leaves and counts for the goal of its colour. Some tests drive an eater by hand through
 * SetHP, SetCanMove and SetIsBeforeFirstMove, so that a single rule shows without a full turn. The
 * last one covers the controller that replaces eaters.
 */
#include "board/goals/WinConditionList.h"
#include "engine/world/Scenes.h"
#include "features/objects/colour_eater/ColorEaterTile.h"
#include "features/objects/colour_eater/ColorEaterTileSpawnController.h"
#include "features/objects/colour_eater/WinDestroyTilesColorEater.h"
#include "support/board/BoardTest.h"

namespace {

using ColourEaters = BoardTest;

Ref<ColorEaterTile> EaterAt(BoardCoord position) { return BoardRig::TileAt(position).As<ColorEaterTile>(); }

/// A swap far from the eaters, which makes a run and so spends a move.
const BoardRows withRunAway{"Y B Y B", "P O P O", "P G R G", "O R G R"};

TEST_F(ColourEaters, AnEaterWaitsForTheFirstMoveThenEatsItsWayAlongAndLeavesFull) {
    BoardRows rows = withRunAway;
    rows.insert(rows.begin(), {"2102 R G B", "B Y R B", "G B Y R"});
    Start(rows, {.lose = "Moves(9)"});
    const Ref<ColorEaterTile> eater = EaterAt({0, 0});
    const int& gulps = CountOf(ColorEaterTile::OnColorEaterStartEating);
    const int& gone = CountOf(ColorEaterTile::OnColorEaterDestroyed);
    Wait(1);
    EXPECT_EQ(gulps, 0) << "not before the player's first move";
    // Reporting pending work here would hold the board up while the eater waits for the player's
    // move.
    EXPECT_FALSE(eater->HasPendingAction()) << "it would not eat yet";

    // Exchanging the R and the G completes a green run in row 5 and a red one in row 6, both in
    // columns 1 to 3.
    Swap({5, 2}, {6, 2});
    Wait(3);
    EXPECT_EQ(gulps, 3);
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(eater);
    Settle();
    EXPECT_TRUE(FindLooseEnds().empty());
}

TEST_F(ColourEaters, OfTwoTargetsTheFirstInLinkOrderIsEaten) {
    // Several seeds are tried because a random choice between the two reds could pass once by
    // luck.
    for (std::uint64_t run = 1; run <= 4; ++run) {
        seed = run;
        Start({"B 2102 R", "G Y R"}, {.lose = "Moves(9)"});
        const Ref<ColorEaterTile> eater = EaterAt({0, 1});
        const Ref<NormalTile> below = TileAt({1, 2});
        eater->SetHP(1);
        // Lifting the wait lets the direct call below act at once, with no swap that would disturb
        // the two reds.
        eater->SetIsBeforeFirstMove(false);
        eater->TryToMoveColorEater();
        Wait(2);
        EXPECT_FALSE(eater) << "one bite filled it";
        EXPECT_TRUE(below && TileAt({1, 2}) == below)
            << "the cell to the right comes before the one below, seed " << run;
    }
}

TEST_F(ColourEaters, AMatchWithAnEaterTakesTheOthersAndLeavesIt) {
    Start({"2102 G R", "G R B"}, {.lose = "Moves(9)"});
    const Ref<ColorEaterTile> eater = EaterAt({0, 0});
    // An eater that cannot move will not eat after the swap, so HP shows the effect of the match
    // alone.
    eater->SetCanMove(false);
    // The red moves up to (0,1), and the top row becomes eater, red, red. The two reds go, and the
    // eater keeps its place and its 3 HP.
    Swap({0, 1}, {1, 1});
    ASSERT_TRUE(eater);
    EXPECT_TRUE(eater->IsInPlace());
    EXPECT_EQ(eater->HP(), 3);
}

TEST_F(ColourEaters, AnEaterCountsForThePairOfItsColour) {
    Start({"2102 B Y", "G Y G", "Y 2106 O"}, {.win = "Ghost(Red,3,Blue,2)"});
    const WinConditionList& goals = *Logic().winConditions;
    // The goal text makes two counters, index 0 for red and 1 for blue. Emptying the blue eater
    // must move only the second.
    EaterAt({2, 1})->SetHP(0);
    Wait(1);
    EXPECT_EQ(goals.GetNumberLeft(0), "0 / 3");
    EXPECT_EQ(goals.GetNumberLeft(1), "1 / 2");
    EaterAt({0, 0})->SetHP(0);
    Wait(1);
    EXPECT_EQ(goals.GetNumberLeft(0), "1 / 3");
}

TEST_F(ColourEaters, AnEaterHeldBackByTheEndOfTheLevelHoldsNothingUp) {
    Start({"2102 R G", "B Y B"}, {.lose = "Moves(9)"});
    const Ref<ColorEaterTile> eater = EaterAt({0, 0});
    eater->SetIsBeforeFirstMove(false);
    // A red lies next to the eater, so it has something to eat; only the block keeps it from
    // reporting pending work that the end of the level would wait for.
    eater->SetCanMove(false);
    EXPECT_FALSE(eater->HasPendingAction());
    eater->SetCanMove(true);
    EXPECT_TRUE(eater->HasPendingAction());
}

TEST_F(ColourEaters, TheControllerKeepsItsNumberAndSendsTheMissingColourFirst) {
    // Two is the number of eaters to keep, with red and blue as the colours to send. The second
    // spawner is written #1 to test that it is left out.
    BoardSetup setup{
        .spawners = {"# #1 # #"}, .lose = "Moves(9)", .specials = "ColorEaterTileSpawnController(2,True,Red,Blue)"};
    Start({"2102 Y G Y", "B 2106 B G", "G Y R B"}, setup);
    const Ref<ColorEaterTileSpawnController> controller = FindComponent<ColorEaterTileSpawnController>();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->CurrentOnBoard(), 2);
    EXPECT_TRUE(Cell({0, 0}).eligibleSpawnList.size() >= 2);
    EXPECT_TRUE(Cell({0, 1}).eligibleSpawnList.empty()) << "a spawner written #1 gets none";
    Logic().loseConditions->RaiseOnNewMove();
    EXPECT_EQ(Logic().NumInImmediateSpawnList(TileSpawnType::ColorEaterTile), 0);

    ASSERT_TRUE(controller->MissingSpawnColors());
    EXPECT_EQ(*controller->MissingSpawnColors(), (std::vector{TileColorType::Red, TileColorType::Blue}));
    // One eater is left, below the number of 2, so exactly one is queued.
    EaterAt({1, 1})->SetHP(0);
    Wait(1);
    ASSERT_EQ(Logic().NumInImmediateSpawnList(TileSpawnType::ColorEaterTile), 1);
    const TileColorType sent = Logic().immediateSpawnList.back()->ruleEntries.front().spawnColor;
    EXPECT_TRUE(sent == TileColorType::Red || sent == TileColorType::Blue);
    // The list held red and blue; the burst adds a blue, making 3, and the colour sent is taken
    // out, leaving 2.
    EXPECT_EQ(controller->MissingSpawnColors()->size(), 2U) << "the blue one came back, and the one sent went";
}

}  // namespace

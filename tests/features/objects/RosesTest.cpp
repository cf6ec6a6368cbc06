/*
 * Grows roses by hits, matches and blasts, and checks the leaves they spread, their flight to the
 * goal and the withering of leaves move by move. StartWithRose places the rose and keeps a
 * reference to it, which the tests then hit and inspect. Growth sets off a delayed spread of
 * leaves, so AwaitLeaves has to follow a hit before the cells around the rose are read. HP runs in
 * opposite directions here: it rises on a rose as it is hit and falls on a leaf as it withers.
 */
#include "board/goals/WinConditionList.h"
#include "features/objects/rose/RoseLeafTile.h"
#include "features/objects/rose/RoseTile.h"
#include "features/objects/rose/WinDestroyTilesRose.h"
#include "support/board/BoardTest.h"

namespace {

class Roses : public BoardTest {
protected:
    // Adds the rose behind the test's own specials, with a semicolon just when there are some, and
    // falls back to a goal of one rose when the test names none. The setup is taken by value, so
    // these changes stay in here.
    void StartWithRose(const BoardRows& rows, BoardCoord place, BoardSetup setup = {}) {
        if (setup.win.empty()) setup.win = "Roses(1)";
        setup.specials +=
            fmt::format("{}Tile({},{},RoseTile,None)", setup.specials.empty() ? "" : ";", place.row, place.col);
        Start(rows, setup);
        rose = TileAt(place).As<RoseTile>();
        ASSERT_TRUE(rose);
    }
    /// The leaves wait two frames before they come.
    void AwaitLeaves() {
        // Waits on the rose's own flag first, and lets the board come to rest after the leaves are
        // in.
        ASSERT_TRUE(StepUntil([&] { return !rose->isSpawningRoseLeaves; }));
        Settle();
    }

    Ref<RoseTile> rose;
};

TEST_F(Roses, AHitGrowsTheRoseAndSpreadsFreshLeavesOverThePlainTilesAroundIt) {
    StartWithRose({"R G B Y", "G B Y O", "O Y P G", "B . G R"}, {3, 1});
    const int& grown = CountOf(RoseTile::OnRoseTileGrow);
    Hit({3, 1});
    AwaitLeaves();
    EXPECT_EQ(grown, 1);
    EXPECT_EQ(rose->HP(), 1);
    // The rose stands in the bottom row, so it has five neighbours on the board instead of eight,
    // and all five turn into leaves.
    EXPECT_EQ(Picture(), (BoardRows{"R G B Y", "G B Y O", "RoseLeafTile RoseLeafTile RoseLeafTile G",
                                    "RoseLeafTile RoseTile RoseLeafTile R"}));
    EXPECT_EQ(TileAt({2, 0}).As<RoseLeafTile>()->HP(), 3);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(Roses, LeavesSpareOtherFeaturesAndRenewOnlyWitheredLeaves) {
    StartWithRose({"R 2800 B", "Y . O", "B G R"}, {1, 1},
                  {.specials = "Tile(1,0,RoseLeafTile,None);Tile(1,2,RoseLeafTile,None)"});
    const Ref<RoseLeafTile> fresh = TileAt({1, 0}).As<RoseLeafTile>();
    const Ref<RoseLeafTile> withered = TileAt({1, 2}).As<RoseLeafTile>();
    // A fresh leaf has 3 HP, so 2 is already enough to count as withered.
    withered->SetHP(2);
    Hit({1, 1});
    AwaitLeaves();
    EXPECT_EQ(TileAt({0, 1})->Class().Name(), "BalloonTile");
    EXPECT_EQ(TileAt({1, 0}), fresh) << "a fresh leaf stays";
    // Renewal puts a new leaf in the cell and does not refill the old one, so references to the
    // old leaf go dead.
    EXPECT_FALSE(withered);
    ASSERT_TRUE(TileAt({1, 2}).As<RoseLeafTile>());
    EXPECT_EQ(TileAt({1, 2}).As<RoseLeafTile>()->HP(), 3);
    EXPECT_TRUE(TileAt({2, 1}).As<RoseLeafTile>());
}

TEST_F(Roses, AFrozenNeighbourKeepsItsCell) {
    StartWithRose({"R G", ". B"}, {1, 0});
    const Ref<NormalTile> frozen = TileAt({1, 1});
    ASSERT_TRUE(frozen->Freeze());
    // Setting the HP directly also starts the spread, without a hit. The checks below cover both
    // directions of the link: the cell still names the tile and the tile still names the cell.
    rose->SetHP(1);
    ASSERT_TRUE(StepUntil([&] { return !rose->isSpawningRoseLeaves; }));
    EXPECT_EQ(TileAt({1, 1}), frozen);
    EXPECT_EQ(frozen->BoardPiece(), &Cell({1, 1}));
}

TEST_F(Roses, TwoMatchedNeighboursOfOneBatchGrowItOnce) {
    StartWithRose({"R G B", "Y . O", "B G R"}, {1, 1});
    const int& grown = CountOf(RoseTile::OnRoseTileGrow);
    for (const BoardCoord place : {BoardCoord{0, 1}, BoardCoord{1, 0}}) {
        // Both tiles are marked as matched and destroyed with no step between them, so they fall
        // into one batch. The rose gets two neighbours' worth of matches but grows from 0 to 1.
        TileAt(place)->isMatched = true;
        TileAt(place)->Destroy();
    }
    AwaitLeaves();
    EXPECT_EQ(grown, 1);
    EXPECT_EQ(rose->HP(), 1);
}

TEST_F(Roses, AMatchBesideItGrowsIt) {
    StartWithRose({"G B Y O", "R R Y R", ". G O B"}, {2, 0}, {.refills = true});
    Swap({1, 2}, {1, 3});
    AwaitLeaves();
    // Refills may bring further matches beside the rose, so its exact size is open.
    EXPECT_GE(rose->HP(), 1);
}

TEST_F(Roses, InFullBloomItFliesToItsGoalOnceAndHitsOnTheWayAreLost) {
    StartWithRose({"R G B", "Y . O", "B G R"}, {1, 1}, {.win = "Roses(2)"});
    const int& arrived = CountOf(RoseTile::OnRoseTileReachedObjective);
    // Stops one stage short: with a maximum of 4 this makes three hits and leaves the rose at 3.
    for (int stage = 1; stage < rose->MaxHP(); ++stage) {
        Hit({1, 1});
        AwaitLeaves();
    }
    EXPECT_EQ(rose->HP(), 3);
    const int scoreBefore = Score();
    rose->Destroy();
    EXPECT_EQ(rose->HP(), 4);
    Step();
    // From full bloom on, neither a hit nor a direct change of HP has an effect. Otherwise the
    // rose could set off again and count twice.
    rose->Destroy();
    rose->SetHP(1);
    EXPECT_EQ(rose->HP(), 4);
    // A rose on its way keeps the board from settling, so the Settle below lasts until it has
    // arrived.
    EXPECT_FALSE(IsSettled());
    Settle();
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(rose);
    EXPECT_GT(Score(), scoreBefore);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 2");
    EXPECT_FALSE(Logic().IsWinReported());
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(Roses, WithoutItsGoalAFinishedRoseShrinksAwayAndStillArrives) {
    StartWithRose({"R G", ". B"}, {1, 0}, {.win = "Score(1000000)"});
    const int& arrived = CountOf(RoseTile::OnRoseTileReachedObjective);
    // One such call finishes the rose from the start, with no need to grow it stage by stage.
    rose->ChocoDestroy();
    Wait(0.5f + 0.25f);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(rose);
}

TEST_F(Roses, OneRemovedOutrightOnItsWayLetsTheBoardSettle) {
    StartWithRose({"R G", ". B"}, {1, 0});
    rose->ChocoDestroy();
    Wait(0.6f);
    ASSERT_TRUE(rose);
    EXPECT_FALSE(IsSettled());
    // Removes the rose before it arrives. If the board went on waiting for that arrival, the
    // Settle below could not come to an end.
    rose->Object().DestroyNow();
    Settle();
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(Roses, TheGoalStopsAtItsNumberAndWins) {
    StartWithRose({"R G", ". B"}, {1, 0});
    rose->ChocoDestroy();
    Settle();
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 1");
    EXPECT_TRUE(Logic().IsWinReported());
}

TEST_F(Roses, LeavesWitherWithEachMoveWithoutPointsAndAHitOneScoresIt) {
    StartWithRose({"R G B Y O P", "G B Y O P R", "B Y O R R P", ". P R G B O"}, {3, 0}, {.maxColors = 6});
    Hit({3, 0});
    // In the corner the rose has three neighbours, so there are three leaves: one is hit below and
    // two are left to wither.
    AwaitLeaves();
    const Ref<RoseLeafTile> leaf = TileAt({2, 0}).As<RoseLeafTile>();
    ASSERT_TRUE(leaf);
    const int& withered = CountOf(RoseLeafTile::OnRoseLeafTileWither);
    const int& gone = CountOf(RoseLeafTile::OnRoseLeafTileDestroy);
    const int scoreBefore = Score();
    Hit({3, 1});
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(Score() - scoreBefore, 40) << "a leaf that is hit scores";
    Swap({1, 5}, {2, 5});  // three reds in row 2, far from the leaves
    EXPECT_EQ(leaf->HP(), 2);
    EXPECT_EQ(withered, 2) << "the two leaves left";
    for (int move = 0; move < 2; ++move) {
        // Announces a move without a swap, so no run adds points or disturbs the leaves. Two of
        // these take a leaf from 2 HP to 0, and the total gone is 1 hit + 2 withered = 3.
        Logic().loseConditions->RaiseOnNewMove();
        Step();
        Settle();
    }
    EXPECT_FALSE(leaf);
    EXPECT_EQ(gone, 3);
    EXPECT_EQ(leaf->numPoints, 0) << "a leaf that withers away scores nothing";
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(Roses, ABlastFrostsTheRoseAndGrowsIt) {
    StartWithRose({"R G B", "Y . O", "B G R"}, {1, 1});
    Factory().SpawnSpecificTileAt({0, 1}, TileSpawnType::BombTile, TileColorType::Yellow)->Destroy();
    // Leaves the blast time to reach the rose before the board is asked to settle.
    Wait(2);
    Settle();
    ASSERT_TRUE(rose);
    EXPECT_EQ(rose->HP(), 1);
}

}  // namespace

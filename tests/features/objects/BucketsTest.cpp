/*
 * Puts buckets on small text-built boards and checks how they collect candies: a candy that comes
 * to rest above a covered cell slides in and raises the bucket's HP, and at 4 the bucket leaves
 * and the Bowls goal counts it. Tests act through hits or by setting HP directly, let time run,
 * and then read the tiles, the goal's text and the spawn queue. The later ones cover the goal's
 * cap on candies and the layouts that the level validator refuses.
 */
#include "board/goals/WinConditionList.h"
#include "board/level_text/LevelValidator.h"
#include "features/objects/bucket/BucketTile.h"
#include "features/objects/bucket/CandyTile.h"
#include "features/objects/bucket/WinDestroyTilesHalloweenCandy.h"
#include "support/board/BoardTest.h"

namespace {

using Buckets = BoardTest;

Ref<BucketTile> BucketAt(BoardCoord position) { return BoardRig::TileAt(position).As<BucketTile>(); }
int NumQueuedCandy() { return BoardRig::Logic().NumInImmediateSpawnList(TileSpawnType::CandyTile); }

TEST_F(Buckets, ACandyRestingAboveEitherHalfSlidesInAndTheFourthFillsTheBucket) {
    Start({"Y 2203 2202", "G B R", "2308 1 O"}, {.win = "Bowls(1,0)"});
    const Ref<BucketTile> bucket = BucketAt({2, 0});
    const int& dropped = CountOf(BucketTile::OnCandyDropped);
    ASSERT_TRUE(bucket);
    EXPECT_EQ(TileAt({2, 1}), bucket) << "it stands on both its cells";

    // The tile under the first candy goes, and it falls onto the bucket's right-hand half.
    Hit({1, 1});
    Wait(1);
    EXPECT_EQ(bucket->HP(), 1);
    EXPECT_EQ(dropped, 1);
    // A value of 5 is refused outright, not cut down to 4, so HP stays at 1. Setting exactly 4
    // afterwards stands in for the three candies still to come.
    bucket->SetHP(5);
    EXPECT_EQ(bucket->HP(), 1) << "more than it holds is ignored";
    bucket->SetHP(4);
    Wait(0.5f);
    EXPECT_FALSE(bucket);
    EXPECT_FALSE(TileAt({2, 0}).Is<BucketTile>());
    EXPECT_FALSE(TileAt({2, 1}).Is<BucketTile>());
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 1");
    Settle();
    EXPECT_TRUE(FindLooseEnds().empty());
}

TEST_F(Buckets, ABucketInTheLastColumnEmptiesOnlyItsOwnCellAsItLeaves) {
    Start({"G Y B", "R B O", "Y 1 2308"}, {.win = "Bowls(1,0)"});
    const Ref<BucketTile> bucket = BucketAt({2, 2});
    // With three columns, column 2 has no right-hand neighbour, so the bucket covers one cell
    // instead of two.
    ASSERT_EQ(bucket->CoveredCells().size(), 1U);
    const Ref<NormalTile> beside = TileAt({2, 1});
    bucket->SetHP(4);
    Wait(0.5f);
    EXPECT_FALSE(bucket);
    ASSERT_TRUE(beside);
    EXPECT_EQ(TileAt({2, 1}), beside) << "the cell to its left keeps its tile";
    Settle();
    EXPECT_TRUE(FindLooseEnds().empty());
}

TEST_F(Buckets, ACandyOnItsWayIntoABucketThatGoesMeanwhileStaysInPlay) {
    Start({"Y 2203 B", "G B R", "2308 1 O"}, {.win = "Bowls(1,0)"});
    const Ref<CandyTile> candy = TileAt({0, 1}).As<CandyTile>();
    TileAt({1, 1})->Destroy();
    // The bucket has to go while bucketDrop is set, between the start of the slide and its end;
    // earlier or later the candy would not be under way.
    ASSERT_TRUE(StepUntil([&] { return candy->bucketDrop; }, 2));
    BucketAt({2, 0})->TileDestroy(false);
    Wait(1);
    ASSERT_TRUE(candy);
    // A candy still marked as dropping would have no bucket left to end in, so it must be back in
    // a cell and unmarked.
    EXPECT_TRUE(candy->IsInPlace());
    EXPECT_FALSE(candy->bucketDrop);
    Settle();
    EXPECT_TRUE(FindLooseEnds().empty());
}

TEST_F(Buckets, ABucketInTheTopTwoRowsTakesNoCandy) {
    Start({"2202 Y B", "2308 1 R", "G O P"});
    const Ref<BucketTile> bucket = BucketAt({1, 0});
    EXPECT_TRUE(bucket->CoveredCells().empty());
    // The candy already lies straight above the bucket, and the hit beside it gives the board
    // something to do.
    Hit({0, 1});
    Wait(1);
    EXPECT_EQ(bucket->HP(), 0);
}

TEST_F(Buckets, TheGoalQueuesOneCandyPerMoveAndPerDropBelowItsCap) {
    Start({"2202 2203 2206 Y", "G B R O", "R G B Y", "2308 1 P G"}, {.win = "Bowls(2,3)", .lose = "Moves(9)"});
    const Ref<WinDestroyTilesHalloweenCandy> goal = Logic().winConditions->Get<WinDestroyTilesHalloweenCandy>();
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->NumCandyOnBoard(), 3);
    Logic().loseConditions->RaiseOnNewMove();
    EXPECT_EQ(NumQueuedCandy(), 0) << "three on the board is the cap";

    // The tiles under the first candy go, and it falls into the bucket; others may follow it down.
    Hit({2, 0});
    // The first hit removes the R and the G above drops into its place; the second removes that G,
    // so the candy has only the bucket below it.
    Hit({2, 0});
    Wait(1);
    // Each candy that dropped queued the next at once, up to the cap.
    EXPECT_LT(goal->NumCandyOnBoard(), 3);
    EXPECT_GE(NumQueuedCandy(), 1);
    // How many candies followed the first is left open, so the sum is checked: 2 on the board need
    // 1 queued, 1 needs 2.
    EXPECT_EQ(goal->NumCandyOnBoard() + NumQueuedCandy(), 3);
    Logic().loseConditions->RaiseOnNewMove();
    EXPECT_EQ(goal->NumCandyOnBoard() + NumQueuedCandy(), 3);
}

TEST_F(Buckets, OneOnABeltOrSharingACellWithAnotherWideTileIsRefused) {
    Start({"R"});
    const auto faultOf = [](const BoardRows& rows) { return LevelValidator::FindFault(LevelData(MakeLevel(rows))); };
    // No value means no fault, so this layout is the one that passes.
    EXPECT_FALSE(faultOf({"1 1 1", "1 1 1", "2308 1 1"}));
    EXPECT_THAT(faultOf({"1 1 1", "1 1 1", "222308 220001 230001", "210001 240001 240001"}).value_or(""),
                testing::HasSubstr("lies on a belt"));
    // Both orders matter: first the other wide tile reaches into the bucket's cell, then the
    // bucket reaches into that tile's cell.
    EXPECT_THAT(faultOf({"1 1 1", "1 1 1", "2500 2308 1"}).value_or(""), testing::HasSubstr("bucket"));
    EXPECT_THAT(faultOf({"1 1 1", "1 1 1", "2308 2500 1"}).value_or(""), testing::HasSubstr("bucket"));
}

}  // namespace

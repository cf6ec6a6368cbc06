/*
 * Hits sunflowers until they spin, and checks which tiles the spin clears, how it holds back
 * falling tiles and how it counts for the goal. StartWithSunflower places the tile and keeps a
 * reference to it. The first two hits leave it standing and the third starts the spin, which
 * AwaitSpin waits for. Tests that look into the spin call Destroy on the tile directly and step by
 * hand, since settling would run past it.
 */
#include "board/goals/WinConditionList.h"
#include "features/objects/sunflower/SunflowerTile.h"
#include "features/objects/sunflower/WinDestroySunflower.h"
#include "support/board/BoardTest.h"

namespace {

class Sunflowers : public BoardTest {
protected:
    // Puts the sunflower behind any specials of the test and sets a goal of one sunflower if none
    // is given. The tile is looked up after Start, once the board exists.
    void StartWithSunflower(const BoardRows& rows, BoardCoord place, BoardSetup setup = {}) {
        if (setup.win.empty()) setup.win = "Sunflowers(1)";
        setup.specials +=
            fmt::format("{}Tile({},{},SunflowerTile,None)", setup.specials.empty() ? "" : ";", place.row, place.col);
        Start(rows, setup);
        sunflower = TileAt(place).As<SunflowerTile>();
        ASSERT_TRUE(sunflower);
    }
    // The spin does not have to begin in the frame of the third hit, so this steps until it does.
    // It is meant to be called after that hit.
    void AwaitSpin() {
        ASSERT_TRUE(StepUntil([&] { return sunflower->IsDestroyingNeighbors(); }));
    }

    Ref<SunflowerTile> sunflower;
};

TEST_F(Sunflowers, AMatchBesideItAndAHitAreTwoHitsThatLeaveItAndOnlyItUnpushable) {
    StartWithSunflower({"R R B R", "G . B Y", "P O P O"}, {1, 1}, {.specials = "Tile(2,3,SunflowerTile,None)"});
    const Ref<SunflowerTile> other = TileAt({2, 3}).As<SunflowerTile>();
    Swap({0, 2}, {0, 3});  // three reds above it
    EXPECT_EQ(sunflower->currentHit(), 1);
    EXPECT_TRUE(sunflower->HasTag(TilesInteractionTag::PusherPushed));
    Hit({1, 1});
    EXPECT_EQ(sunflower->currentHit(), 2);
    EXPECT_TRUE(sunflower->IsInPlace());
    // The second hit takes the tag away. The tag belongs to the single tile, so the untouched
    // sunflower at (2,3) keeps its own.
    EXPECT_FALSE(sunflower->HasTag(TilesInteractionTag::PusherPushed));
    EXPECT_TRUE(other->HasTag(TilesInteractionTag::PusherPushed)) << "the other sunflower may still be pushed";
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "0 / 1") << "hits are not counted";
}

TEST_F(Sunflowers, TheThirdHitSpinsItClearingAroundItAndTwoAwayBeforeTilesMayFallInAndItCountsOnce) {
    StartWithSunflower({"R G B Y O", "G B Y O R", "B Y . R G", "Y O R G B", "O R G B Y"}, {2, 2});
    // These references follow the tiles and not the cells, so they stay valid if a corner tile
    // falls once the spin has cleared the space below it.
    const std::vector<Ref<NormalTile>> corners{TileAt({0, 0}), TileAt({0, 4}), TileAt({4, 0}), TileAt({4, 4})};
    const int& destroyed = CountOf(Match3Tile::OnAnyTileDestroyed);
    Hit({2, 2});
    Hit({2, 2});
    sunflower->Destroy();
    AwaitSpin();
    Step(3);
    // While it spins, the cells around it take no falling tiles, or new ones would drop into the
    // area being cleared.
    EXPECT_FALSE(Cell({1, 2}).AllowsTileFalling());
    EXPECT_FALSE(IsSettled());
    sunflower->Destroy();
    EXPECT_FALSE(sunflower->IsDestroying()) << "a hit during the spin is absorbed";
    Settle();
    EXPECT_FALSE(sunflower);
    // The eight tiles around it and the four that lie two cells away in a straight line make 12,
    // and the sunflower itself is one more.
    EXPECT_EQ(destroyed, 12 + 1);
    for (const Ref<NormalTile>& corner : corners) EXPECT_TRUE(corner);
    EXPECT_TRUE(Cell({1, 2}).AllowsTileFalling());
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 1");
    EXPECT_TRUE(Logic().IsWinReported());
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(Sunflowers, ItNeverReachesPastTheEighthRowOrColumnAndSkipsTheEdge) {
    StartWithSunflower({"R G B Y O P R G B Y", "G B Y O R G B . R Y", "B Y O R G B Y O G B"}, {1, 7});
    // Both tiles lie two columns from the sunflower in column 7, so they differ just in the side.
    // Two rows up or down would be rows -1 and 3, which this board of three rows does not have.
    const Ref<NormalTile> farRight = TileAt({1, 9}), twoLeft = TileAt({1, 5});
    // Three hits with no step between them still count as three.
    for (int hit = 0; hit < 3; ++hit) sunflower->Destroy();
    Settle();
    EXPECT_FALSE(sunflower);
    EXPECT_TRUE(farRight) << "column 9 is past the reach the sunflower keeps";
    EXPECT_FALSE(twoLeft);
}

TEST_F(Sunflowers, OneRemovedInMidSpinLetsTilesFallAgain) {
    StartWithSunflower({"R G B", "G . Y", "B Y O"}, {1, 1}, {.win = "Score(1000000)"});
    for (int hit = 0; hit < 3; ++hit) sunflower->Destroy();
    AwaitSpin();
    Step();
    ASSERT_FALSE(Cell({0, 1}).AllowsTileFalling());
    // Takes the sunflower out before the spin can end by itself. The block on its neighbours has
    // to be lifted at once, as the check follows without a step; a block left behind would keep
    // tiles from falling there.
    sunflower->LeaveCell();
    sunflower->Object().DestroyNow();
    EXPECT_TRUE(Cell({0, 1}).AllowsTileFalling());
    Settle();
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(Sunflowers, ItsControllerSendsThemInThroughTheSpawners) {
    Start({"R G R B", "Y R Y G", "G B G Y"},
          {.refills = true,
           .win = "Sunflowers(1)",
           .lose = "Moves(5)",
           .specials = "SunflowerController(1,1,1,100,0,0,-1,-1);Spawnable(SunflowerTile,None)"});
    // Three reds in row 0 make room at the top, and the refills bring new tiles in. An empty queue
    // together with one spawned sunflower shows that the queued one has already come in.
    Swap({0, 1}, {1, 1});
    EXPECT_EQ(Logic().NumInImmediateSpawnList(TileSpawnType::SunflowerTile), 0);
    EXPECT_EQ(Factory().NumSpawnedTiles(TileSpawnType::SunflowerTile), 1);
}

}  // namespace

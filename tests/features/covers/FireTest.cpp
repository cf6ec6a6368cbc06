/*
 * Feeds fires by matches, line tiles and direct hits, and checks that the third feeding makes a
 * fire burst, how far the burst reaches and when it counts for the goal.
 */
#include "board/grid/LayeredBoardPiece.h"
#include "features/covers/fire/FireTile.h"
#include "support/board/BoardTest.h"

namespace {

class Fires : public BoardTest {
protected:
    void Feed(BoardCoord position, int times) {
        for (int time = 0; time < times; ++time) TileAt(position)->Destroy();
    }
};

TEST_F(Fires, MatchesAndLinesFeedAFireUntilItCountsOnce) {
    Start({"1900 X B-", "R G R", "B R Y"}, {.win = "Fire(2)"});
    const Ref<FireTile> fire = TileAt({0, 0}).As<FireTile>();
    Swap({1, 1}, {2, 1});
    EXPECT_EQ(fire->HP(), 1);

    Factory().SpawnSpecificTileAt({0, 2}, TileSpawnType::RowDestroyTile, TileColorType::Red)->Destroy();
    Wait(2);
    EXPECT_EQ(fire->HP(), 2);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "0 / 2");

    Feed({0, 0}, 1);
    // The feeding above was the third and has counted; setting the HP back lets the fire fill up
    // again, to show that a second filling leaves the count at 1.
    fire->SetHP(0);
    Feed({0, 0}, 3);
    EXPECT_EQ(fire->HP(), 3);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 2");
}

TEST_F(Fires, ABurstBurnsAboveAndBesideButNeverBelow) {
    Start({"R 121501 B", "G 1900 Y", "O P R"});
    const int& bursts = CountOf(FireTile::OnFireBurst);
    Feed({1, 1}, 5);
    Settle();
    EXPECT_EQ(bursts, 1);
    EXPECT_EQ(Picture(), (BoardRows{". . .", ". FireTile .", "O P R"}));
    EXPECT_EQ(dynamic_cast<LayeredBoardPiece&>(Cell({0, 1})).NumLayers(), 1);

    // A fire that has burst stays ready, so one hit is enough this time.
    Hit({1, 1});
    EXPECT_EQ(bursts, 2);
}

TEST_F(Fires, TheLastFireWinsTheLevelAndBurstsNoMore) {
    Start({"1900 R"}, {.win = "Fire(1)"});
    Feed({0, 0}, 4);
    Wait(3);
    EXPECT_TRUE(Logic().LevelWon());
    EXPECT_TRUE(TileAt({0, 1}));
}

}  // namespace

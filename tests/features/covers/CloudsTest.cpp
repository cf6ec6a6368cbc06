/*
 * Checks clouds, which are two cells wide, rain when they are hit or a match is made beside them,
 * and drift sideways after a move. SpendMove ends a turn without a swap, so that the change in the
 * top row is the clouds' own work.
 */
#include "board/grid/LayeredBoardPiece.h"
#include "board/level_text/LevelValidator.h"
#include "features/covers/clouds/CloudTile.h"
#include "features/covers/fire/FireTile.h"
#include "support/board/BoardTest.h"

namespace {

class Clouds : public BoardTest {
protected:
    /// The top row afterwards, with C for a cloud.
    std::string SpendMove() {
        Logic().loseConditions->NewMove();
        Logic().UnsettleBoard();
        Wait(2);
        return Strings::ReplaceAll(Picture()[0], "CloudTile", "C");
    }
};

TEST_F(Clouds, AMatchBesideACloudMakesItRainOnceAndTheMoveMakesItDrift) {
    Start({"P 2500 O", "R G R", "B R Y"}, {.lose = "Moves(9)"});
    const int& showers = CountOf(CloudTile::OnCloudRain);
    const int& drifts = CountOf(CloudTile::OnCloudMove);
    Swap({1, 1}, {2, 1});
    Wait(3);
    EXPECT_EQ(showers, 1);
    EXPECT_EQ(drifts, 1);
    EXPECT_EQ(Picture()[0], "CloudTile CloudTile .");
    EXPECT_EQ(FindLooseEnds(), std::vector<std::string>{});
}

TEST_F(Clouds, ACloudTradesPlacesWithGemsAndTurnsAtWallsAndObstacles) {
    Start({"R 2500 O G 201"});
    // The cloud goes left to columns 0 and 1, and R lands in the column it left. At the wall it
    // turns and goes right until the snow in column 4 stops it, then left again.
    EXPECT_EQ(SpendMove(), "C C R G SnowTile");
    EXPECT_EQ(SpendMove(), "R C C G SnowTile");
    EXPECT_EQ(SpendMove(), "R G C C SnowTile");
    EXPECT_EQ(SpendMove(), "R C C G SnowTile");
    EXPECT_EQ(FindLooseEnds(), std::vector<std::string>{});
}

TEST_F(Clouds, OneThatIsApproachedTurnsWithoutMoving) {
    Start({"2500 O R 2500 O G"});
    // The left cloud takes the cell of R, towards which the right one was headed; the right one
    // stays on columns 3 and 4 and only changes direction.
    EXPECT_EQ(SpendMove(), "R C C C C G");
    EXPECT_EQ(TileAt({0, 3}).As<CloudTile>()->Direction(), TileMoveDirection::Right);
}

TEST_F(Clouds, ACloudRainsOnceUntilTheBoardHasSettled) {
    Start({"R 2500 O G", "G B Y R", "B R G Y", "Y G B P"});
    const Ref<CloudTile> cloud = TileAt({0, 1}).As<CloudTile>();
    const int& showers = CountOf(CloudTile::OnCloudRain);
    // A hit does not remove a cloud but makes it rain.
    cloud->Destroy();
    Logic().UnsettleBoard();
    ASSERT_TRUE(StepUntil([&] { return showers == 1 && !cloud->isRaining; }, 10));
    // The rain is over but the turn is not: what its own cascades do to the cloud must not start another.
    EXPECT_FALSE(IsSettled());
    cloud->Destroy();
    Step();
    EXPECT_EQ(showers, 1);
    Settle();
    Hit({0, 1});
    EXPECT_EQ(showers, 2);
}

TEST_F(Clouds, RainThawsFreesAndCoolsWhatIsUnderIt) {
    Start({"2500 O", "121501 X", "102 X", "1900 X", "G B"});
    TileAt({3, 0})->Destroy();
    Hit({0, 1});
    EXPECT_EQ(Picture(), (BoardRows{"CloudTile CloudTile", ". X", "R X", "FireTile X", ". ."}));
    EXPECT_EQ(dynamic_cast<LayeredBoardPiece&>(Cell({1, 0})).NumLayers(), 1);
    EXPECT_EQ(TileAt({3, 0}).As<FireTile>()->HP(), 0);
}

TEST_F(Clouds, OneWithoutRoomOrOnABeltIsRefused) {
    Start({"R"});
    // A cloud needs two cells: here the second one is past the end of the row, a hole, or a belt.
    for (const char* row : {"1 2500", "2500 X 1", "2500 220001 240001"}) {
        EXPECT_TRUE(LevelValidator::FindFault(LevelData(MakeLevel({row})))) << row;
    }
}

}  // namespace

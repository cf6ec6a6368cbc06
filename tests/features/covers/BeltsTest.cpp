/*
 * Checks that belts carry their tiles one cell onward for a move spent, and that gaps, fixed tiles
 * and changes in the middle of a step come through it. StartLoop lays a two by two loop beside a
 * swap that makes a match, so that a move can be spent without touching the loop. The last test
 * asks the level validator which belts it accepts.
 */
#include "board/level_text/LevelValidator.h"
#include "engine/physics/Collider.h"
#include "support/board/BoardTest.h"

namespace {

class Belts : public BoardTest {
protected:
    /// A clockwise loop of four beside a spare move, which is [0,4] with [1,4].
    void StartLoop(const std::string& topLeft, const std::string& topRight) {
        Start({topLeft + " " + topRight + " X R G R", "210704 240706 X B R Y"}, {.lose = "Moves(9)"});
    }
    void MoveUntilBeltsRun() {
        ASSERT_TRUE(BeginSwap({0, 4}, {1, 4}));
        for (int frame = 0; frame < 300 && !Cell({0, 0}).HasPendingAction(); ++frame) Wait(0.03f);
        ASSERT_TRUE(Cell({0, 0}).HasPendingAction());
    }
};

TEST_F(Belts, ALoopTurnsByOneCellForAMoveAndNotForAnythingElse) {
    StartLoop("220702", "230703");
    Swap({0, 0}, {0, 1});
    EXPECT_EQ(Picture(), (BoardRows{"R G X R G R", "Y B X B R Y"}));

    // The first swap made no match and so left the loop alone. This one lines up three reds, and
    // Y, R, G and B each move one cell clockwise; the hit after it spends no move and turns
    // nothing.
    Swap({0, 4}, {1, 4});
    Hit({1, 5});
    EXPECT_EQ(Picture(), (BoardRows{"Y R X . . .", "B G X B G ."}));
    EXPECT_LT(TileAt({0, 0})->Object().LocalScale().x, 1);
    EXPECT_EQ(FindLooseEnds(), std::vector<std::string>{});
}

TEST_F(Belts, AGapAndAFixedTileRideAlongUnchanged) {
    StartLoop("221501", "230301");
    Swap({0, 4}, {1, 4});
    // The gap moves from top left to top right and the snow from top right to bottom right; being
    // blocked goes with the snow, so {0, 1} is free.
    EXPECT_EQ(Picture(), (BoardRows{"Y . X . . .", "B SnowTile X B G Y"}));
    EXPECT_FALSE(TileAt({1, 1})->IsUserMoveable());
    EXPECT_TRUE(Cell({1, 1}).IsBlocked());
    EXPECT_FALSE(Cell({0, 1}).IsBlocked());
}

TEST_F(Belts, NoTileIsLostToACascadeOrAReplacementInMidStep) {
    StartLoop("220702", "230703");
    MoveUntilBeltsRun();
    Match3BoardGameLogic::OnDestroyLastFoundMatches.Raise();
    // Recoloured on {0, 0} while the step is pending, the tile is to arrive purple on {0, 1},
    // where the red one was due.
    Factory().RecolorTile(*TileAt({0, 0}), TileColorType::Purple);
    Settle();
    EXPECT_EQ(Picture(), (BoardRows{"Y P X . . .", "B G X B G Y"}));
    EXPECT_EQ(FindLooseEnds(), std::vector<std::string>{});
}

TEST_F(Belts, ATileSpawnedOntoABeltCanBeTouchedBeforeTheNextStep) {
    // The spawned tile is snapped into place and so misses the fall that would have enabled its collider.
    Start({"220702 230703 X R G R", "210704 240706 X B R Y"}, {.refills = true, .lose = "Moves(9)"});
    Hit({0, 1});
    const Ref<NormalTile> spawned = TileAt({0, 1});
    ASSERT_TRUE(spawned);
    EXPECT_TRUE(spawned->GetComponent<Collider>()->IsEnabled());
    EXPECT_EQ(spawned->LocalPosition().z, 0);
}

TEST_F(Belts, OnlyClosedLoopsAreAccepted) {
    Start({"R"});
    const auto faultOf = [](const std::string& row) { return LevelValidator::FindFault(LevelData(MakeLevel({row}))); };
    EXPECT_FALSE(faultOf("5+220001 240001"));
    for (const char* row :
         {"220001", "220001 1", "220001 220001 240001", "200001 1", "(220001|1) 240001", "1A+220001 240001"}) {
        EXPECT_TRUE(faultOf(row)) << row;
    }
}

}  // namespace

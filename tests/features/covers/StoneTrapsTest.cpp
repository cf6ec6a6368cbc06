/*
 * Checks that a stone trap loses a layer to a match beside it or a line through it, and that the
 * goal counts it only when it breaks open.
 */
#include "board/goals/WinConditionList.h"
#include "board/grid/LayeredBoardPiece.h"
#include "engine/render/Sprite.h"
#include "features/covers/stone/StoneTrapperTile.h"
#include "support/board/BoardTest.h"

namespace {

using StoneTraps = BoardTest;

TEST_F(StoneTraps, MatchesAndLinesCrackATrapUntilItBreaksOpenAndCounts) {
    Start({"111700 X B-", "R G R", "B R Y"}, {.win = "StoneTrapper(9)"});
    Swap({1, 1}, {2, 1});
    EXPECT_EQ(TileAt({0, 0})->Thumbnail()->Name(), "tile_stone_2");

    Factory().SpawnSpecificTileAt({0, 2}, TileSpawnType::RowDestroyTile, TileColorType::Red)->Destroy();
    Wait(2);
    EXPECT_EQ(TileAt({0, 0}).As<StoneTrapperTile>()->NumLayers(), 1);
    // The level text asks for 9, but the goal shows the one trap that is on the board.
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "0 / 1");

    Hit({0, 0});
    EXPECT_FALSE(TileAt({0, 0}));
    EXPECT_TRUE(Logic().LevelWon());
    // The cell under the trap keeps its own layer: the hits were spent on the trap.
    EXPECT_EQ(dynamic_cast<LayeredBoardPiece&>(Cell({0, 0})).NumLayers(), 1);
}

TEST_F(StoneTraps, UnloadingTheLevelFreesNoFlower) {
    Start({"1700 R"}, {.win = "StoneTrapper(1)"});
    const int& freed = CountOf(StoneTrapperTile::OnStoneTileDestroy);
    LoadScene("Empty");
    // The game logic goes with its scene, so Logic() must not be used after this. The tally stays
    // readable.
    EXPECT_FALSE(Match3BoardGameLogic::Instance());
    EXPECT_EQ(freed, 0);
}

}  // namespace

/*
 * Checks that snow loses layers one at a time and that the goal counts layers rather than tiles.
 * Progress reads the first goal as text, such as "2 / 4". SnowAt dereferences its cast, so it may
 * be used only while a snow tile stands in the cell.
 */
#include "board/goals/WinConditionList.h"
#include "engine/render/Sprite.h"
#include "features/covers/snow/SnowTile.h"
#include "support/board/BoardTest.h"

namespace {

class Snow : public BoardTest {
protected:
    static SnowTile& SnowAt(BoardCoord position) { return *TileAt(position).As<SnowTile>(); }
    static std::string Progress() { return Logic().winConditions->GetNumberLeft(0); }
};

TEST_F(Snow, EachMatchedNeighbourTakesALayerAndTheLastTakesTheTile) {
    // Loading and starting are separate here so that the goal can be read before the board is
    // built. Its total is already 3 + 1 = 4, the layers of the 400 and the 200.
    Load({"400 200 X", "R G R", "B R Y"}, {.win = "Shield"});
    EXPECT_EQ(Progress(), "0 / 4");
    BuildAndStart();
    EXPECT_EQ(Logic().winConditions->GetThumbnail(0)->Name(), "tile_snowcube3");

    // Makes three reds along row 1, below both snow tiles. Each loses one layer: the 400 goes from
    // 3 to 2 and the 200 disappears, hence 2 / 4.
    Swap({1, 1}, {2, 1});
    EXPECT_EQ(Picture(), (BoardRows{"SnowTile . X", ". . .", "B G Y"}));
    EXPECT_EQ(SnowAt({0, 0}).Thumbnail()->Name(), "tile_snowcube_mat2");
    EXPECT_EQ(Progress(), "2 / 4");

    Hit({0, 0});
    EXPECT_FALSE(Logic().IsGameOver());
    Hit({0, 0});
    EXPECT_EQ(Progress(), "4 / 4");
    EXPECT_TRUE(Logic().LevelWon());
}

TEST_F(Snow, ALineTakesOneLayerFromWhatItReachesAndNoneFromWhatItPasses) {
    Start({"R- G 400", "X 400 X"});
    Hit({0, 0});
    EXPECT_EQ(SnowAt({0, 2}).NumLayers(), 2);
    EXPECT_EQ(SnowAt({1, 1}).NumLayers(), 3);
}

TEST_F(Snow, HitsInAnyRhythmClearItAndCountEachLayerOnce) {
    // The gap is the number of steps between hits, and 0 puts them all in one step. Up to five
    // hits meet three layers, so a layer counted twice would push the goal past 3 / 4.
    for (int gap = 0; gap < 16; ++gap) {
        Start({"400 X 200"}, {.win = "Shield"});
        for (int hit = 0; hit < 5 && TileAt({0, 0}); ++hit) {
            TileAt({0, 0})->Destroy();
            Step(gap);
        }
        Wait(1);
        EXPECT_FALSE(TileAt({0, 0})) << gap;
        EXPECT_EQ(Progress(), "3 / 4") << gap;
    }
}

TEST_F(Snow, NewTilesRaiseTheGoalButNewLayersDoNot) {
    Start({"300 X ."}, {.win = "Shield"});
    const int& growths = CountOf(SnowTile::OnSnowTileLayerBeginGrow);
    // Going from 2 layers to 9 is one growth, and the goal keeps its total of 2.
    SnowAt({0, 0}).SetNumLayers(9);
    Wait(0.5f);
    EXPECT_EQ(growths, 1);
    EXPECT_EQ(SnowAt({0, 0}).Thumbnail()->Name(), "tile_snowcube_mat5");
    EXPECT_EQ(Progress(), "0 / 2");

    Factory().SpawnSpecificTileAt<SnowTile>({0, 2});
    EXPECT_EQ(Progress(), "0 / 3");
}

TEST_F(Snow, ATileAboutToBeReplacedCountsAllLayersButOne) {
    Start({"500"}, {.win = "Shield"});
    // Of 4 layers 3 are counted at once, and the last is left for whatever replaces the tile.
    SnowAt({0, 0}).ChocoDestroy();
    EXPECT_EQ(SnowAt({0, 0}).NumLayers(), 1);
    EXPECT_EQ(Progress(), "3 / 4");
}

}  // namespace

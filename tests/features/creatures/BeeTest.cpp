/*
 * Tests a hive that sends bees along its row or column to lay honey, the honey cells that hold it,
 * and a honeycomb that can be hit again and again. The fixture builds each level from text, with
 * honey cells, tiles and a controller among the specials. After a hive is hit, the board needs
 * time for the flight and then has to settle before the honey is counted. Honey is taken again by
 * destroying the tile that lies on it, which also feeds the goal. The last case checks which
 * places the validator accepts for a honeycomb.
 */
#include "board/goals/WinConditionList.h"
#include "board/level_text/LevelValidator.h"
#include "features/creatures/bees/BeeTile.h"
#include "features/creatures/bees/HoneyBoardPiece.h"
#include "features/creatures/bees/HoneyCombTile.h"
#include "features/creatures/bees/WinDestroyHoneyBee.h"
#include "support/board/BoardTest.h"

namespace {

using testing::HasSubstr;
using testing::Optional;

constexpr std::string_view beeQuietController = "HoneyBeeController(0,0,1,0,0,0,-1,-1)";

class BeeTest : public BoardTest {
protected:
    void StartWithHoney(const BoardRows& rows, const std::string& specials) {
        Start(rows,
              {.win = "Honey(20)", .lose = "Moves(9)", .specials = specials + ";" + std::string(beeQuietController)});
    }
    // Only a honey cell can be asked; for another kind the cast throws.
    static int Honey(BoardCoord position) { return dynamic_cast<HoneyBoardPiece&>(Cell(position)).NumLayers(); }
    // Every entry ends in a semicolon, so a caller can append its own special directly: two rows
    // of column 1 give "Cell(0,1,HoneyBoardPiece);Cell(1,1,HoneyBoardPiece);".
    static std::string HoneyColumn(int col, int rows) {
        std::string specials;
        for (int row = 0; row < rows; ++row) specials += fmt::format("Cell({},{},HoneyBoardPiece);", row, col);
        return specials;
    }
    static int Taken() { return Logic().winConditions->Get<WinDestroyHoneyBee>()->destroyTiles.at(0).current; }
};

TEST_F(BeeTest, AMatchAboveSendsOneBeeUpAndOneDownTheColumnLayingHoney) {
    StartWithHoney({"G R G", "R Y R", "P B P", "G R G", "Y G Y"}, HoneyColumn(1, 5) + "Tile(2,1,BeeTile,None)");
    const int& sent = CountOf(BeeTile::OnBeeHit);
    // The reds run just above the hive.
    Swap({0, 1}, {1, 1});
    Wait(2);
    Settle();
    // One event stands for both bees.
    EXPECT_EQ(sent, 1);
    // The hive's own cell, row 2, gets its layer too.
    for (int row = 0; row < 5; ++row) EXPECT_EQ(Honey({row, 1}), 1) << row;
    EXPECT_FALSE(FindComponent<BeeTile>());
}

// As between the cells it falls through.
TEST_F(BeeTest, AHiveOnNoCellIsNotSentOffByAMatchBesideIt) {
    StartWithHoney({"G R G", "R Y R", "P B P", "G R G", "Y G Y"}, HoneyColumn(1, 5) + "Tile(2,1,BeeTile,None)");
    const int& sent = CountOf(BeeTile::OnBeeHit);
    const Ref<BeeTile> bee = TileAt({2, 1}).As<BeeTile>();
    ASSERT_TRUE(bee);
    // Only the hive's link to its cell is cut. The swap is the same as in the case before, so the
    // missing link alone must hold the hive back.
    bee->SetBoardPieceRef({});
    ASSERT_TRUE(BeginSwap({0, 1}, {1, 1}));
    Wait(1);
    EXPECT_EQ(sent, 0);
    bee->SetBoardPieceRef(Ref(Cell({2, 1})));
}

TEST_F(BeeTest, AHitSendsThemAlongALineChosenAtRandomAndASecondHitSendsNoMore) {
    StartWithHoney({"G P G P", "R Y B R", "P B P Y"},
                   HoneyColumn(1, 3) + "Cell(1,0,HoneyBoardPiece);Cell(1,3,HoneyBoardPiece);Tile(1,1,BeeTile,None)");
    const int& sent = CountOf(BeeTile::OnBeeHit);
    const Ref<BeeTile> hive = TileAt({1, 1}).As<BeeTile>();
    hive->Destroy();
    Step();
    hive->Destroy();
    EXPECT_EQ(sent, 1);
    // Read now, because the hive is gone from the board once the bees have flown.
    const bool isVertical = hive->MatchDirection() == BeeTile::BeeMatch::vertical;
    Wait(2);
    Settle();
    // Both bees share one axis: either the two cells above and below have a layer each, or the two
    // in the row do, never one of each.
    EXPECT_EQ(Honey({0, 1}) + Honey({2, 1}), isVertical ? 2 : 0);
    EXPECT_EQ(Honey({1, 0}) + Honey({1, 3}), isVertical ? 0 : 2);
}

TEST_F(BeeTest, AFireOnAHoneyCellGetsNoHoneyAndATileDestroyedOnHoneyTakesIt) {
    StartWithHoney({"G P G", "R Y R", "P B P", "G 1901 G"}, HoneyColumn(1, 4) + "Tile(1,1,BeeTile,None)");
    // Fixes the direction that would otherwise be drawn at random, so that a bee surely passes the
    // fire in row 3.
    TileAt({1, 1}).As<BeeTile>()->matchDirection = BeeTile::BeeMatch::vertical;
    TileAt({1, 1})->Destroy();
    Wait(2);
    Settle();
    EXPECT_EQ(Honey({3, 1}), 0);
    EXPECT_EQ(Honey({2, 1}), 1);
    const int& taken = CountOf(HoneyBoardPiece::OnHoneyCatched);
    TileAt({2, 1})->Destroy();
    Settle();
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(Honey({2, 1}), 0);
    EXPECT_EQ(Taken(), 1);
}

TEST_F(BeeTest, AHoneycombAnswersEveryHitAndStays) {
    StartWithHoney({"G R G", "R Y R", "P B P"}, "Cell(0,0,HoneyBoardPiece)");
    const Ref<NormalTile> comb =
        Factory().SpawnSpecificTileAt({2, 1}, TileType::Of<HoneyCombTile>(), TileColorType::None);
    const int& hits = CountOf(HoneyCombTile::OnHoneyCombHit);
    Step();
    Swap({0, 1}, {1, 1});
    comb->Destroy();
    Settle();
    // One hit comes from the red run in row 1, just above the comb, and one from the direct call.
    EXPECT_EQ(hits, 2);
    EXPECT_TRUE(comb);
    EXPECT_EQ(TileAt({2, 1}), comb);
}

TEST_F(BeeTest, TheSpecialsLayAHoneycombInPlaceOfTheLayoutsTileWhereATileMayGo) {
    StartWithHoney({"G R G", "R Y R", "P B P"}, "HoneyComb(2,1)");
    const Ref<NormalTile> comb = TileAt({2, 1});
    ASSERT_TRUE(comb.As<HoneyCombTile>());
    const int& hits = CountOf(HoneyCombTile::OnHoneyCombHit);
    Swap({0, 1}, {1, 1});
    comb->Destroy();
    Settle();
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(TileAt({2, 1}), comb);

    // All are tried on one layout of two rows and three columns, with a SnowTile at (0,1) and a
    // hole at (1,1). Column 3 is therefore the first one off the board.
    const std::pair<const char*, const char*> refused[] = {
        {"HoneyComb(0,3)", "the cell [0,3] is off the board"},
        {"HoneyComb(1,1)", "the cell [1,1] is a hole"},
        {"HoneyComb(0,1)", "the cell [0,1] already has a SnowTile"},
        {"HoneyComb(0,0);Tile(0,0,BeeTile,None)", "the cell [0,0] is given two tiles"},
        {"HoneyComb(1,0);HoneyComb(1,0)", "the cell [1,0] is given two tiles"},
        {"HoneyComb(1)", "argument 2 of HoneyComb is missing"},
    };
    for (const auto& [special, complaint] : refused) {
        const LevelData level(MakeLevel({"? 201 ?", "? _ ?"}, {.specials = special}));
        EXPECT_THAT(LevelValidator::FindFault(level),
                    Optional(HasSubstr("specials, HoneyComb: " + std::string(complaint))))
            << special;
    }
    // The same layout passes with the comb on a free cell, so the refusals above are due to the
    // special and not to the layout.
    EXPECT_EQ(LevelValidator::FindFault(LevelData(MakeLevel({"? 201 ?", "? _ ?"}, {.specials = "HoneyComb(1,2)"}))),
              std::nullopt);
}

}  // namespace

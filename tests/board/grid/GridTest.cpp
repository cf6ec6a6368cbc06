/*
 * Checks the board's cells: their names and links, when they count as blocked, how one is picked
 * at random, and how layered cells lose layers. Boards are written as rows of text in which _ is
 * an open hole, X a closed one and . a cell without a tile. Hit and BeginSwap then act on the
 * board that Start built.
 */
#include "board/grid/BoardPieceValidator.h"
#include "board/grid/ColumnPattern.h"
#include "board/grid/LayeredBoardPiece.h"
#include "support/board/BoardTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using GridTest = BoardTest;

TEST_F(GridTest, ACellsNameGivesBackItsCoordinate) {
    Start({"R G", "B Y"});
    EXPECT_EQ(BoardCoord::ParseCoordFromString(Cell({1, 0}).Object().Name()), (BoardCoord{1, 0}));
    EXPECT_EQ(BoardCoord::ParseCoordFromString("[ 3 , 4 ] Cell"), (BoardCoord{3, 4}));
    EXPECT_EQ(BoardCoord::ParseCoordFromString("[3,4,5] Cell"), BoardCoord::MinusOnes);
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_THROW(Cell({2, 0}), std::out_of_range);
}

TEST_F(GridTest, LinksReachAcrossOpenHolesAndEndAtClosedOnes) {
    Start({"R G X", "_ X B", "B Y X"});
    EXPECT_EQ(Cell({0, 0}).BottomLink(), &Cell({2, 0}));
    EXPECT_EQ(Cell({2, 0}).TopLink(), &Cell({0, 0}));
    // Bottom is the direct neighbour, here the hole itself, while BottomLink skips it.
    EXPECT_EQ(Cell({0, 0}).Bottom(), &Cell({1, 0}));
    EXPECT_FALSE(Cell({0, 1}).BottomLink());
    EXPECT_FALSE(Cell({2, 1}).TopLink());
    EXPECT_TRUE(Cell({1, 1}).IsBlocked());
    EXPECT_FALSE(Cell({1, 2}).TopLink());
    EXPECT_FALSE(Cell({1, 2}).BottomLink());
}

TEST_F(GridTest, AFixedTileBlocksItsCellAndTheHolesBelowUntilItGoes) {
    Start({"R", "_", "_", "G"});
    const Ref<NormalTile> tile = TileAt({0, 0});
    tile->isUserMoveable = false;
    tile->SetGravityUpdateEnabled(false);
    Cell({0, 0}).SetTile(tile);
    EXPECT_TRUE(Cell({0, 0}).IsBlocked());
    // The block passes down through both holes and ends at the cell that has a tile of its own.
    EXPECT_TRUE(Cell({2, 0}).IsBlocked());
    EXPECT_FALSE(Cell({3, 0}).IsBlocked());
    Hit({0, 0});
    EXPECT_FALSE(Cell({2, 0}).IsBlocked());
}

TEST_F(GridTest, SwitchingACellsLogicOffIsCounted) {
    Start({"R G"});
    Logic().DisableLogic(Cell({0, 0}));
    Logic().DisableLogic(Cell({0, 0}));
    // Two switches off against one on leave the cell off; the second EnableLogic below brings it
    // back.
    Logic().EnableLogic(Cell({0, 0}));
    EXPECT_TRUE(Cell({0, 0}).IsBlocked());
    EXPECT_FALSE(BeginSwap({0, 0}, {0, 1}));
    Logic().EnableLogic(Cell({0, 0}));
    EXPECT_FALSE(TileAt({0, 0})->IsLocked());
    EXPECT_TRUE(BeginSwap({0, 0}, {0, 1}));
}

TEST_F(GridTest, MarkingTheBoundsLeavesOnlyTheInsideAndNoSpawnerOnTheBorder) {
    Start({"R G B", "G B R", "B R G"}, {.refills = true});
    Logic().Board().MarkBoardBounds();
    for (const Ref<Match3BoardPiece>& cell : Logic().Board().Cells()) {
        EXPECT_EQ(cell->IsBorderPiece(), cell != &Cell({1, 1}));
    }
    EXPECT_THAT(Logic().tileSpawners, IsEmpty());
}

TEST_F(GridTest, AValidatorPicksAmongTheCellsThatPassAndPrefersTheGivenOnes) {
    Start({"R G B ."});
    TileAt({0, 0})->Freeze();
    const NormalTileValidator idle;
    // The pick is random, so it is repeated. The frozen tile and the empty cell fail, which leaves
    // cells 1 and 2; the second list names cells to leave out.
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_EQ(idle.GetCandidate({}, {Cell({0, 1})}), &Cell({0, 2}));
        EXPECT_EQ(idle.GetCandidate({Cell({0, 0}), Cell({0, 1})}), &Cell({0, 1}));
    }
    // The flag turns the inner validator's answer round, so the frozen tile's cell is taken.
    EXPECT_EQ(BoardPieceValidator(std::make_unique<NormalTileValidator>(), true).GetCandidate(), &Cell({0, 0}));
    // Drops earlier warnings, so that the count below belongs to the failed search alone.
    TakeWarnings();
    EXPECT_FALSE(idle.GetCandidate({}, {Cell({0, 1}), Cell({0, 2})}));
    EXPECT_EQ(TakeWarnings().size(), 1U);
}

TEST_F(GridTest, FrostLosesALayerForEachTileDestroyedOnItAndAnnouncesEach) {
    Start({"G", "130702"});
    auto& frost = dynamic_cast<LayeredBoardPiece&>(Cell({1, 0}));
    std::vector<std::string> events;
    LayeredBoardPiece::OnAllLayersDestroyed.Subscribe(this, [&] { events.push_back("all"); });
    LayeredBoardPiece::OnNumLayersDecreased.Subscribe(this, [&] { events.push_back("less"); });
    LayeredBoardPiece::OnNumLayersIncreased.Subscribe(this, [&] { events.push_back("more"); });

    Hit({1, 0});
    EXPECT_EQ(frost.NumLayers(), 2);
    // The green tile from above has fallen in; with this tag its destruction costs no layer.
    TileAt({1, 0})->interactionInfo->SetTag(TilesInteractionTag::NoRemoveFrost, true);
    Hit({1, 0});
    EXPECT_EQ(frost.NumLayers(), 2);

    frost.SetNumLayers(-1);
    frost.SetNumLayers(7);
    EXPECT_EQ(frost.NumLayers(), 5);
    // The first hit gives the first "less". Setting -1 stops at 0 and announces "all" before one
    // "less" for each of the two layers; setting 7 stops at 5 with a single "more".
    EXPECT_THAT(events, ElementsAre("less", "all", "less", "less", "more"));
}

TEST(ColumnPatternTest, WalksItsRowsOnceInEitherDirection) {
    // Takes the pattern by value because reading it uses it up. Two numbers mean a column and a
    // row count, three a column with its first and last row.
    const auto rowsOf = [](ColumnPattern pattern) {
        std::vector<int> rows;
        while (const auto cell = pattern.GetNextPatternCoord()) rows.push_back(cell->row);
        return rows;
    };
    EXPECT_THAT(rowsOf({4, 3}), ElementsAre(0, 1, 2));
    EXPECT_THAT(rowsOf({4, 5, 2}), ElementsAre(5, 4, 3, 2));
    EXPECT_THAT(rowsOf({4, 1, 1}), ElementsAre(1));
}

}  // namespace

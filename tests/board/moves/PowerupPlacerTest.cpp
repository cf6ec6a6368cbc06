/*
 * Places the boosters of a selection on a built board and checks where they land, which are
 * recorded as used and what stays selected. Build sets the selection between loading and building,
 * and AddPowerUps returns the placed tiles in an order that the assertions index into.
 */
#include "board/moves/BoardShuffleController.h"
#include "support/board/BoardTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PowerupPlacerTest : public BoardTest {
protected:
    void Build(const BoardRows& rows, const PowerupSelection& selection) {
        Load(rows);
        Logic().powerups.selection = selection;
        BuildBoard();
    }

    const BoardRows randomBoard = BoardRows(6, "? ? ? ? ? ?");
};

TEST_F(PowerupPlacerTest, BoostersTakeThePlaceOfTilesOfTheirColourAndCanBeUsedAtOnce) {
    for (seed = 1; seed <= 20; ++seed) {
        usedPowerups.clear();
        Build(randomBoard, {.powerColorBomb = 1,
                            .powerDirectional = 1,
                            .powerBomb = 1,
                            .powerDirectionalColor1 = TileColorType::Green,
                            .powerDirectionalColor2 = TileColorType::Blue,
                            .powerBombColor = TileColorType::Red});
        Logic().SetBoardEnabledState(true);
        const TileList placed = Logic().powerups.AddPowerUps();

        ASSERT_EQ(placed.size(), 4U);
        // A directional booster puts down two tiles but is recorded once, which is why four placed
        // tiles go with three entries.
        EXPECT_THAT(usedPowerups, ElementsAre(BoardPowerup::Directional, BoardPowerup::Bomb, BoardPowerup::ColorBomb));
        EXPECT_TRUE(placed[0]->BoardPiece()->IsAdjacentTo(placed[1]->BoardPiece()));
        EXPECT_EQ(placed[2]->TileColor(), TileColorType::Red);
        EXPECT_TRUE(std::ranges::any_of(FindMoves(), [&](Move move) {
            return TileAt(move.to)->IsPlain() && !TileAt(move.from)->FiresWithAnyOrdinaryTile();
        }));
        EXPECT_FALSE(MatchesFinder(Logic().Board()).FindMatches());
        EXPECT_THAT(Logic().powerups.AddPowerUps(), IsEmpty());
    }
}

TEST_F(PowerupPlacerTest, OnlyWhatFindsRoomIsPaidFor) {
    // The one plain tile, G, becomes a bomb. The directional booster needs two neighbouring tiles
    // and finds none, so it is not recorded, and one of the two bombs stays in the selection.
    Build({"G R*"}, {.powerDirectional = 1, .powerBomb = 2});
    Logic().powerups.AddPowerUps();
    EXPECT_THAT(Picture(), ElementsAre("G* R*"));
    EXPECT_THAT(usedPowerups, ElementsAre(BoardPowerup::Bomb));
    EXPECT_EQ(Logic().powerups.selection.powerBomb, 1);
}

TEST_F(PowerupPlacerTest, AdjacentBoostersStandNextToEachOther) {
    for (seed = 1; seed <= 10; ++seed) {
        Build(randomBoard, {.powerColorBomb = 1, .powerBomb = 1, .powerupArrangement = PowerupArrangement::Adjacent});
        const TileList placed = Logic().powerups.AddPowerUps();
        EXPECT_TRUE(placed.at(0)->BoardPiece()->IsAdjacentTo(placed.at(1)->BoardPiece()));
    }
}

TEST_F(PowerupPlacerTest, TheSwapThatATutorialTeachesIsLeftAlone) {
    // Swapping B and O in the last row completes B B B in the second column. Six colour bombs
    // would fill the board, yet just G and Y, which have no part in that swap, are replaced.
    Build({"G B", "Y B", "B O"}, {.powerColorBomb = 6});
    Logic().powerups.DetermineTutorialTiles(Cell({2, 0}), Cell({2, 1}));
    Logic().powerups.AddPowerUps();
    EXPECT_THAT(Picture(), ElementsAre("@ B", "@ B", "B O"));
}

}  // namespace

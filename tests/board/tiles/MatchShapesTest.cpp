/*
 * Checks which special tile a matched shape leaves behind and in which cell. Shapes that a swap
 * completes come from a table: the board is started at rest, swapped, read in the frame where the
 * move is spent, and then settled to check the score. Shapes that stand on the board from the
 * start are read two frames into the game instead.
 */
#include "support/board/BoardTest.h"

using testing::IsEmpty;

namespace {

struct Shape {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Must hold no run and no tile that can fall, since the test requires the started board to
    // look just like this.
    BoardRows before;
    // FourAcrossOnTheMovedThird and FourAcrossByMovingTheOtherTile differ in the order of these
    // two cells alone and must leave the same result.
    BoardRig::Move swap;
    /// As the matched tiles have gone, before anything has fallen; the rest of the board is drawn with dots.
    BoardRows specialsLeft;
    // A tile shared by two runs counts once: in FiveCrossedInItsMiddle a run of five and a run of
    // three share a tile, which gives 5 + 3 - 1 = 7.
    int tilesMatched;
};

// A bar marks the tile left by four across, a dash the one left by four down, a star the one left
// by crossing runs without a five, and @ the one left by a five.
const Shape shapes[] = {
    {"ThreeInARow", {"B R B", "R G R"}, {{0, 1}, {1, 1}}, {". . .", ". . ."}, 3},
    {"FourAcrossOnTheMovedSecond", {"B R B Y", "R G R R"}, {{0, 1}, {1, 1}}, {". . . .", ". R| . ."}, 4},
    {"FourAcrossOnTheMovedThird", {"B Y R Y", "R R G R"}, {{0, 2}, {1, 2}}, {". . . .", ". . R| ."}, 4},
    {"FourAcrossByMovingTheOtherTile", {"B Y R Y", "R R G R"}, {{1, 2}, {0, 2}}, {". . . .", ". . R| ."}, 4},
    {"FourDownOnTheMovedSecond", {"G B", "R G", "G Y", "G B"}, {{1, 1}, {1, 0}}, {". .", "G- .", ". .", ". ."}, 4},
    {"FourDownOnTheMovedThird", {"G B", "G Y", "R G", "G B"}, {{2, 1}, {2, 0}}, {". .", ". .", "G- .", ". ."}, 4},
    {"FiveAcross", {"B Y R Y B", "R R G R R"}, {{0, 2}, {1, 2}}, {". . . . .", ". . @ . ."}, 5},
    {"FiveDown", {"P B", "P Y", "G P", "P Y", "P B"}, {{2, 1}, {2, 0}}, {". .", ". .", "@ .", ". .", ". ."}, 5},
    {"L", {"Y B G O", "G B Y P", "B O B B"}, {{2, 0}, {2, 1}}, {". . . .", ". . . .", ". B* . ."}, 5},
    {"T", {"G Y B", "Y O Y", "B Y G", "G Y B"}, {{0, 1}, {1, 1}}, {". . .", ". Y* .", ". . .", ". . ."}, 5},
    {"FourCrossedInItsMiddle",
     {"G Y B O", "Y O Y Y", "B Y G P", "G Y B O"},
     {{0, 1}, {1, 1}},
     {". . . .", ". Y* . .", ". . . .", ". . . ."},
     6},
    {"FiveCrossedInItsMiddle",
     {"G B O B G", "O O P O O", "B G O G B", "G B O B G"},
     {{0, 2}, {1, 2}},
     {". . . . .", ". . @ . .", ". . . . .", ". . . . ."},
     7},
    {"TwoFoursFromOneSwap", {"G R G G", "R G R R"}, {{0, 1}, {1, 1}}, {". G| . .", ". R| . ."}, 8},
};

class MatchShapesTest : public BoardTest {
protected:
    /// The picture with only the special tiles left in it.
    static BoardRows SpecialTiles() {
        BoardRows rows = Picture();
        for (std::string& row : rows) {
            std::vector<std::string> cells = Strings::Split(row, ' ');
            // Ordinary tiles are drawn with one character and special ones with two, except for @,
            // which has to be let through by name.
            std::ranges::replace_if(
                cells, [](const std::string& cell) { return cell.size() == 1 && cell != "@"; }, ".");
            row = Strings::Join(cells, " ");
        }
        return rows;
    }

    /// For shapes that only a cascade can form: the first settle check destroys them.
    BoardRows SpecialTilesLeftBy(const BoardRows& rows) {
        // Start would let the whole cascade run its course, so the board is built and stepped by
        // hand.
        Load(rows);
        BuildBoard();
        Logic().StartGame();
        Step(2);
        return SpecialTiles();
    }
};

class SwappedShapeTest : public MatchShapesTest, public testing::WithParamInterface<Shape> {};

TEST_P(SwappedShapeTest, LeavesItsSpecialTileForOneMove) {
    const Shape& shape = GetParam();
    Start(shape.before);
    ASSERT_EQ(Picture(), shape.before);
    ASSERT_TRUE(BeginSwap(shape.swap.from, shape.swap.to));
    ASSERT_TRUE(StepUntil([&] { return movesSpent > 0; }, 1));
    EXPECT_EQ(SpecialTiles(), shape.specialsLeft);

    Settle();
    EXPECT_EQ(movesSpent, 1);
    // A tile brings 60 points plus 50 in the first batch, so eight tiles give 880. The exact sum
    // also shows that no cascade followed.
    EXPECT_EQ(Score(), shape.tilesMatched * (60 + 50));
    EXPECT_THAT(FindLooseEnds(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, SwappedShapeTest, testing::ValuesIn(shapes),
                         [](const auto& each) { return each.param.name; });

TEST_F(MatchShapesTest, WithoutASwapTheSpecialTileGoesToTheShapesFirstMiddle) {
    // Four across takes index 1 and six across index 2, the left one of the two middle cells. In
    // the last case a column of three meets a row of four in a corner, and two special tiles are
    // left side by side.
    const std::pair<BoardRows, BoardRows> cases[] = {
        {{"R R R R"}, {". R| . ."}},
        {{"R R R R R R"}, {". . @ . . ."}},
        {{"G R B", "R R R", "B R G"}, {". . .", ". R* .", ". . ."}},
        {{"R G B G", "R B G B", "R R R R"}, {". . . .", ". . . .", "R* R| . ."}},
    };
    for (const auto& [rows, specials] : cases) EXPECT_EQ(SpecialTilesLeftBy(rows), specials);
}

TEST_F(MatchShapesTest, ACentreWithHitsLeftLeavesTheSpecialTileToANeighbour) {
    struct ToughTile : NormalTile {
        int NumHitsToReceive() const override { return 2; }
        // Returning false keeps the tile on the board, and withdrawing it from matching keeps it
        // out of further runs.
        bool PreDestroy() override {
            SetCanBeMatched(false);
            return false;
        }
    };
    Load({"R R . R R"});
    BuildBoard();
    // Put into the gap before the game starts, so that the first check finds five reds in a row.
    const Ref<ToughTile> tough = Spawn<ToughTile>();
    tough->SetTileColor(TileColorType::Red);
    Factory().AttachTileToBoardAt(Cell({0, 2}), *tough);
    Logic().StartGame();
    Settle();
    EXPECT_TRUE(TileAt({0, 1})->FiresWithAnyOrdinaryTile());
    EXPECT_EQ(Logic().Board().Tiles().size(), 2U);
}

}  // namespace

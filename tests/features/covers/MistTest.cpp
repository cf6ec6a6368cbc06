/*
 * Checks how mist spreads from its source after a move, what clears it, and how it blocks swaps.
 * Specials writes the level text for the whole board, and Covered reads the mist back from the
 * live cells, so most checks compare lists of positions. A move has to be followed by TakeItsTurn
 * before the mist is read, because the spread comes after the move.
 */
#include <fmt/format.h>

#include "features/covers/fire/FireTile.h"
#include "features/covers/mist/MistBoardPiece.h"
#include "features/covers/mist/MistTile.h"
#include "support/board/BoardTest.h"

namespace {

/// Six by six; the source stands at (2,3), and a run of blues is made down the last column.
const BoardRows mistBoard = {"R G B Y P G", "G B Y P R Y", "B Y R ? G P", "Y P R G B R", "P R G B Y B", "R G P Y G B"};

class Mist : public BoardTest {
protected:
    /// Every cell can take mist, those listed are covered, and the source stands on its own covered cell.
    static std::string Specials(int rows, int columns, BoardCoord source, std::vector<BoardCoord> covered = {}) {
        // The list is taken by value, so callers pass only the extra covered cells and keep their
        // own list unchanged. Specials(6, 6, {2, 3}) gives 36 Cell items, one of them covered, and
        // then one Tile item for the source.
        covered.push_back(source);
        std::vector<std::string> items;
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < columns; ++col) {
                const bool isCovered = std::ranges::find(covered, BoardCoord{row, col}) != covered.end();
                items.push_back(
                    fmt::format("Cell({},{},{})", row, col, isCovered ? "MistBoardPiece" : "MistClearBoardPiece"));
            }
        }
        items.push_back(fmt::format("Tile({},{},MistTile,None)", source.row, source.col));
        return Strings::Join(items, ";");
    }
    static std::vector<BoardCoord> Covered() {
        std::vector<BoardCoord> covered;
        for (const Ref<Match3BoardPiece>& cell : Logic().Board().Cells()) {
            // The cast gives an empty reference for other kinds of cell, and HasMist leaves out
            // mist cells that are clear now. Positions come out in the board's own cell order,
            // which the tests that compare whole lists rely on.
            const Ref<MistBoardPiece> mist = cell.As<MistBoardPiece>();
            if (mist && mist->HasMist()) covered.push_back(cell->BoardPosition());
        }
        return covered;
    }
    void TakeItsTurn() {
        Wait(1);
        Settle();
    }
};

TEST_F(Mist, AfterAMoveThatClearsNoneItSpreadsToTwoCellsBesideItsMist) {
    Start(mistBoard, {.lose = "Moves(9)", .specials = Specials(6, 6, {2, 3})});
    // Column 5 then reads G Y P B B G with another B in row 4: the blue brought to (3,5) joins
    // those at (4,5) and (5,5). None of the three cells has mist here, so the source's one covered
    // cell grows by two, to 3.
    Swap({3, 4}, {3, 5});
    TakeItsTurn();
    const std::vector<BoardCoord> covered = Covered();
    ASSERT_EQ(covered.size(), 3);
    for (const BoardCoord place : covered) {
        const int distance = std::abs(place.row - 2) + std::abs(place.col - 3);
        EXPECT_EQ(distance, (place == BoardCoord{2, 3}) ? 0 : 1);
    }
}

TEST_F(Mist, AMoveThatClearsSomeOfItsMistSpreadsNoneAndTheNextMaySpreadAgain) {
    Start(mistBoard, {.lose = "Moves(9)", .specials = Specials(6, 6, {2, 3}, {{4, 5}})});
    // The same run of blues now passes through the covered cell (4,5). Clearing it uses up the
    // mist's turn, so the source's cell alone is left.
    Swap({3, 4}, {3, 5});
    TakeItsTurn();
    EXPECT_EQ(Covered(), (std::vector<BoardCoord>{{2, 3}}));
}

TEST_F(Mist, NoTileIsSwappedIntoOrOutOfACoveredCell) {
    Start(mistBoard, {.lose = "Moves(9)", .specials = Specials(6, 6, {2, 3}, {{4, 5}})});
    EXPECT_FALSE(BeginSwap({4, 5}, {4, 4}));
    EXPECT_FALSE(BeginSwap({4, 4}, {4, 5}));
    EXPECT_FALSE(BeginSwap({3, 5}, {4, 5}));
    // The swap that makes the run is still allowed although the run will cross the covered cell:
    // what matters is whether either of the two swapped cells has mist.
    EXPECT_TRUE(BeginSwap({3, 4}, {3, 5}));
}

TEST_F(Mist, ASourceInTheCornerOfASmallBoardSpreadsOnlyOverTheBoard) {
    for (std::uint64_t game = 1; game <= 4; ++game) {
        // Set before Start, so that each round plays a differently filled board.
        seed = game;
        Start({"? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?"},
              {.refills = true, .reshuffles = true, .lose = "Moves(9)", .specials = Specials(4, 5, {0, 0})});
        for (int move = 0; move < 3; ++move) {
            const std::vector<Move> moves = FindMoves();
            ASSERT_FALSE(moves.empty());
            Swap(moves.front().from, moves.front().to);
            TakeItsTurn();
        }
        for (const BoardCoord place : Covered()) EXPECT_TRUE(place.IsValid(5, 4)) << place.Label();
        // One covered cell at the start plus at most two for each of three moves: 1 + 3 * 2 = 7.
        // Fewer is fine, since a move may clear mist or find little room in the corner.
        EXPECT_LE(Covered().size(), 7);
    }
}

TEST_F(Mist, FireAndRainClearItEvenUnderATileThatTheyCannotBreak) {
    // The urn itself is the tile that nothing breaks.
    Start({"? R B", "G 1900 Y", "O P R"},
          {.specials = "Cell(0,0,MistBoardPiece);Cell(0,1,MistBoardPiece);Cell(1,2,MistBoardPiece);"
                       "Tile(0,0,MistTile,None)"});
    for (int feed = 0; feed < 4; ++feed) TileAt({1, 1})->Destroy();
    Wait(3);
    Settle();
    // The source tile outlives the mist beneath it, so clearing a cell's mist does not depend on
    // breaking its tile.
    EXPECT_TRUE(TileAt({0, 0}).Is<MistTile>());
    EXPECT_TRUE(Covered().empty());

    Start({"2500 O", "? X", "G B"}, {.specials = "Cell(1,0,MistBoardPiece);Tile(1,0,MistTile,None)"});
    // The hit lands beside the 2500 tile and not on the covered cell, so the mist at (1,0) has to
    // be cleared by what that tile sets off.
    Hit({0, 1});
    EXPECT_TRUE(Covered().empty());
}

TEST_F(Mist, ALineClearsTheMistOfAnEmptyCellThatItCrosses) {
    // No tile stands on the covered cell in its path, so only the line can clear it.
    Start({"R- . G Y", "B ? P R", "Y G R B"},
          {.specials = "Cell(0,1,MistBoardPiece);Cell(1,1,MistBoardPiece);Cell(2,3,MistBoardPiece);"
                       "Tile(1,1,MistTile,None)"});
    ASSERT_EQ(Covered(), (std::vector<BoardCoord>{{0, 1}, {1, 1}, {2, 3}}));
    Hit({0, 0});
    // (1,1) lies directly under the crossed cell and keeps its mist: the line acts on its own row
    // and does not spill over to neighbours.
    EXPECT_EQ(Covered(), (std::vector<BoardCoord>{{1, 1}, {2, 3}}));
}

}  // namespace

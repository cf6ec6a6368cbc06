// "String(row,col,row,col,...)" lays a string across the cells it names, from its first knot to its last.

#include <fmt/format.h>

#include "board/grid/BoardData.h"
#include "board/grid/Match3BoardPiece.h"
#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/covers/strings/StringSegment.h"

namespace FollowTheString {
namespace {

// The side of one cell that touches the next, with rows growing downwards: from row 2 to row 1 in
// the same column is Top. The same cell, a diagonal or a longer step gives None, which CheckString
// reports as a jump.
Direction Toward(BoardCoord from, BoardCoord to) {
    if (to.row == from.row - 1 && to.col == from.col) return Direction::Top;
    if (to.row == from.row + 1 && to.col == from.col) return Direction::Bottom;
    if (to.col == from.col - 1 && to.row == from.row) return Direction::Left;
    if (to.col == from.col + 1 && to.row == from.row) return Direction::Right;
    return Direction::None;
}

void CheckString(const LevelData& level, const Token& token) {
    const std::vector<BoardCoord> cells = token.Cells(0);
    if (cells.size() < 2) throw LevelFormatError("a string crosses two cells at least");
    // The count takes in this token too, so a lone string gives 1.
    if (std::ranges::count(level.SpecialObjects(), "String", &Token::Name) > 1) {
        throw LevelFormatError("a level lays one string at most");
    }
    for (size_t index = 0; index < cells.size(); ++index) {
        const BoardCoord cell = cells[index];
        // Comes before the test for a hole, so that only cells on the board are looked up there.
        if (!cell.IsValid(level.NumColumns(), level.NumRows())) {
            throw LevelFormatError(fmt::format("the string's cell {} is off the board", cell.Label()));
        }
        if (level.IsEmptyBoardPiece(cell)) {
            throw LevelFormatError(fmt::format("the string's cell {} is a hole", cell.Label()));
        }
        // Searches only the cells before this one; finding nothing gives back the end of that
        // range, which is this cell's own place.
        if (std::find(cells.begin(), cells.begin() + index, cell) != cells.begin() + index) {
            throw LevelFormatError(fmt::format("the string crosses the cell {} twice", cell.Label()));
        }
        if (index > 0 && Toward(cells[index - 1], cell) == Direction::None) {
            throw LevelFormatError(
                fmt::format("the string jumps from {} to {}", cells[index - 1].Label(), cell.Label()));
        }
    }
}

// Each segment stores the sides towards the cells before and after it. For cells (2,1), (2,2),
// (3,2) the segments run None to Right, Left to Bottom, and Top to None. The None at the start is
// how a segment knows that it is the first and must register with the goal.
void LayString(BoardBuild& build, const Token& token) {
    const std::vector<BoardCoord> cells = token.Cells(0);
    for (size_t index = 0; index < cells.size(); ++index) {
        Match3BoardPiece& cell = build.renderer.Board().At(cells[index]);
        const Ref<StringSegment> segment = cell.Object().AddComponent<StringSegment>();
        segment->start = index == 0 ? Direction::None : Toward(cells[index], cells[index - 1]);
        segment->end = index + 1 == cells.size() ? Direction::None : Toward(cells[index], cells[index + 1]);
    }
}

const GrammarEntry stringRow{ControllerRow{.name = "String",
                                           .arguments = {Argument::Integer, Argument::Integer},
                                           .repeatedArguments = {Argument::Integer, Argument::Integer},
                                           .tiles = {TileSpawnType::TileStringGift},
                                           .create = LayString,
                                           .validate = CheckString}};

}  // namespace
}  // namespace FollowTheString

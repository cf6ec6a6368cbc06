/*
 * Answers questions about a board's size from its row and column counts, copied when the area is
 * made.
 */
#include "features/kit/BoardArea.h"

#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"

BoardArea BoardArea::Current() { return BoardArea(Match3BoardGameLogic::Instance()->Board()); }

BoardArea::BoardArea(const BoardData& board) : BoardArea(board.NumRows(), board.NumColumns()) {}

// On 9 columns, column 2 is 3 steps from leaving on the left and 7 on the right. An edge cell
// gives 1, which IsOnEdge relies on; Count gives 0.
int BoardArea::StepsPastEdge(BoardCoord from, TileMoveDirection side) const {
    switch (side) {
        case TileMoveDirection::Left: return from.col + 1;
        case TileMoveDirection::Top: return from.row + 1;
        case TileMoveDirection::Right: return numColumns - from.col;
        case TileMoveDirection::Bottom: return numRows - from.row;
        case TileMoveDirection::Count: break;
    }
    return 0;
}

std::vector<BoardCoord> BoardArea::Positions() const {
    std::vector<BoardCoord> positions;
    positions.reserve(static_cast<size_t>(numRows * numColumns));
    for (int row = 0; row < numRows; ++row) {
        for (int col = 0; col < numColumns; ++col) positions.push_back({row, col});
    }
    return positions;
}

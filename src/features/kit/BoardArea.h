#pragma once

#include <vector>

#include "board/grid/BoardCoord.h"

class BoardData;

/// The real extent of a board, which is up to 11 by 9: a feature that walks to an edge, or picks cells within the
/// board, asks here rather than counting on 8 by 8.
class BoardArea {
public:
    /// Those that some features are drawn for, such as a grid of 8 by 8 patches over the cells.
    static constexpr int classicSide = 8;

    /// The running level's.
    static BoardArea Current();
    explicit BoardArea(const BoardData& board);
    BoardArea(int numRows, int numColumns) : numRows(numRows), numColumns(numColumns) {}

    int NumRows() const { return numRows; }
    int NumColumns() const { return numColumns; }
    int LastRow() const { return numRows - 1; }
    int LastColumn() const { return numColumns - 1; }
    bool Contains(BoardCoord position) const { return position.IsValid(numColumns, numRows); }
    /// In the outermost row or column on that side.
    bool IsOnEdge(BoardCoord position, TileMoveDirection side) const { return StepsPastEdge(position, side) == 1; }
    /// From the cell to just beyond the edge on that side: how far something on it goes to leave the board.
    int StepsPastEdge(BoardCoord from, TileMoveDirection side) const;
    /// Every place on the board, row by row from the top left.
    std::vector<BoardCoord> Positions() const;
    /// A feature drawn for the classic board refuses a larger level with this.
    bool FitsClassicBoard() const { return numRows <= classicSide && numColumns <= classicSide; }

private:
    int numRows;
    int numColumns;
};

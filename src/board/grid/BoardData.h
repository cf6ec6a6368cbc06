#pragma once

#include <functional>

#include "board/grid/Match3BoardPiece.h"

/// The grid of the running level; once the board is built every place has a cell, if only a hole.
class BoardData : public Component {
public:
    using Action = std::function<void(Match3BoardPiece&)>;

    /// Both cells raise their tile-changed event, `src`'s first.
    static void SwitchTiles(NormalTile& src, NormalTile& dst);

    int NumRows() const { return numRows; }
    int NumColumns() const { return numColumns; }
    bool Contains(BoardCoord position) const { return position.IsValid(numColumns, numRows); }

    /// Throws `std::out_of_range` off the board.
    Match3BoardPiece& At(BoardCoord position) const { return *grid[IndexOf(position)]; }
    /// None off the board.
    Ref<Match3BoardPiece> Find(BoardCoord position) const;
    void Set(BoardCoord position, Ref<Match3BoardPiece> cell);
    BoardCoord GetBoardPosition(int row, int column) const { return At({row, column}).BoardPosition(); }

    /// Row by row from the top left, the order of every walk over the board. Empty until the board is built.
    const CellList& Cells() const;
    /// The tiles on the board now, in the same order.
    TileList Tiles() const;

    void ApplyActionToAll(const Action& action) const;
    /// Stops at the first cell for which the action answers false.
    void ApplyCancellableActionToAll(const std::function<bool(Match3BoardPiece&)>& action) const;
    void ApplyActionToRow(int rowIdx, const Action& action) const;
    void ApplyActionToColumn(int columnIdx, const Action& action) const;
    /// To the highest cell of each column that is no hole.
    void ApplyActionToTopOfColumns(const Action& action) const;

    /// Turns the outermost cells of each row and column into border cells.
    void MarkBoardBounds();
    /// A picture of the tiles' colours, for the log.
    std::string ToString() const;

    /// Set by a feature that hides cells: the player cannot move the tile on a covered one.
    std::function<bool(BoardCoord)> isPieceCovered;

protected:
    void OnWake() override;

private:
    size_t IndexOf(BoardCoord position) const;
    Ref<Match3BoardPiece> FirstSolidCell(BoardCoord start, LinkType direction, int count) const;

    int numRows = 0;
    int numColumns = 0;
    CellList grid;
};

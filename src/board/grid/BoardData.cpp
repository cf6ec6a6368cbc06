/*
 * Stores the board's cells row by row in one vector and offers lookups and walks over them.
 * `OnWake` sizes the vector from the level, leaving the places empty, and `Set` then fills them
 * and tells the cells where they stand. Walks over the whole board go through `Cells`, which
 * yields nothing until the last cell is there. Those over rows, columns and borders address cells
 * by position and need them in place.
 */
#include "board/grid/BoardData.h"

#include <stdexcept>

#include "board/level_text/LevelData.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"

REGISTER_TYPE(BoardData, Component);

void BoardData::OnWake() {
    Log::Info("[BoardData] InitComponent...");
    // The game logic must have its level before this component wakes.
    const LevelData& level = Match3BoardGameLogic::Instance()->Level();
    numRows = level.NumRows();
    numColumns = level.NumColumns();
    grid.resize(static_cast<size_t>(numRows * numColumns));
}

void BoardData::SwitchTiles(NormalTile& src, NormalTile& dst) {
    // Must be read first: the next line points `dst` at the cell of `src`, and its old cell could
    // no longer be found through it. Both tiles must be in cells.
    const Ref<Match3BoardPiece> dstPiece = dst.BoardPiece();
    src.BoardPiece()->SetTile(dst);
    dstPiece->SetTile(src);
}

size_t BoardData::IndexOf(BoardCoord position) const {
    // Without this check a wrong column could hit another row: with 9 columns, [0,9] would give
    // index 9, which is [1,0].
    if (!Contains(position)) throw std::out_of_range(position.ToString() + " is off the board");
    return static_cast<size_t>(position.row * numColumns + position.col);
}

Ref<Match3BoardPiece> BoardData::Find(BoardCoord position) const {
    return Contains(position) ? grid[IndexOf(position)] : Ref<Match3BoardPiece>();
}

void BoardData::Set(BoardCoord position, Ref<Match3BoardPiece> cell) {
    grid[IndexOf(position)] = cell;
    // Passing null clears the place but leaves the former cell's own position unchanged.
    if (cell) cell->SetBoardPosition(*this, position);
}

const CellList& BoardData::Cells() const {
    // The cells are made in order, so the last one tells whether all are there.
    static const CellList none;
    // The static list lets both cases return a reference without copying the grid.
    return !grid.empty() && grid.back() ? grid : none;
}

TileList BoardData::Tiles() const {
    TileList tiles;
    for (const Ref<Match3BoardPiece>& cell : Cells()) {
        if (cell->HasTile()) tiles.push_back(cell->Tile());
    }
    return tiles;
}

void BoardData::ApplyActionToAll(const Action& action) const {
    for (const Ref<Match3BoardPiece>& cell : Cells()) action(*cell);
}

void BoardData::ApplyCancellableActionToAll(const std::function<bool(Match3BoardPiece&)>& action) const {
    for (const Ref<Match3BoardPiece>& cell : Cells()) {
        // The first false ends the walk.
        if (!action(*cell)) return;
    }
}

void BoardData::ApplyActionToRow(int rowIdx, const Action& action) const {
    for (int col = 0; col < numColumns; ++col) action(At({rowIdx, col}));
}

void BoardData::ApplyActionToColumn(int columnIdx, const Action& action) const {
    for (int row = 0; row < numRows; ++row) action(At({row, columnIdx}));
}

void BoardData::ApplyActionToTopOfColumns(const Action& action) const {
    for (int col = 0; col < numColumns; ++col) {
        // A column made up of holes has no top and is skipped.
        if (const Ref<Match3BoardPiece> top = FirstSolidCell({0, col}, LinkType::Bottom, numRows)) action(*top);
    }
}

Ref<Match3BoardPiece> BoardData::FirstSolidCell(BoardCoord start, LinkType direction, int count) const {
    // `count` includes the start cell and is what keeps the walk on the board; 0 or less finds
    // nothing.
    for (BoardCoord position = start; count > 0; --count, position.OffsetBy(OffsetOf(direction))) {
        if (!At(position).IsEmpty()) return At(position);
    }
    return {};
}

void BoardData::MarkBoardBounds() {
    const auto mark = [&](BoardCoord start, LinkType direction, int count) {
        if (const Ref<Match3BoardPiece> cell = FirstSolidCell(start, direction, count)) cell->SetIsBorderPiece(true);
    };
    for (int row = 0; row < numRows; ++row) {
        mark({row, 0}, LinkType::Right, numColumns);
        // From the right the search stops at the middle: with 9 columns it covers 5 cells, columns
        // 8 to 4. A row that is solid only further left gets no mark from this side.
        mark({row, numColumns - 1}, LinkType::Left, numColumns - numColumns / 2);
    }
    // The two vertical searches share the rows without overlap: of 9 rows, the top one covers 0 to
    // 4 and the bottom one 8 to 5.
    const int topHalf = numRows / 2 + 1;
    for (int col = 0; col < numColumns; ++col) {
        mark({0, col}, LinkType::Bottom, topHalf);
        mark({numRows - 1, col}, LinkType::Top, numRows - topHalf);
    }
}

std::string BoardData::ToString() const {
    std::string picture;
    for (const Ref<Match3BoardPiece>& cell : Cells()) {
        const TileColorType color = cell->HasTile() ? cell->Tile()->TileColor() : TileColorType::None;
        picture += fmt::format("{}   ", color == TileColorType::None ? "  " : EnumName(color).substr(0, 1));
        // Relies on the positions that `Set` gave the cells.
        if (cell->BoardPosition().col == numColumns - 1) picture += '\n';
    }
    return picture;
}

/*
 * Translates the offsets into board cells, skipping those off the board, and uses that list to
 * find neighbours, place the tile and block cells. Placing replaces the tiles underneath before
 * the blocks are taken.
 */
#include "features/kit/TileFootprint.h"

#include "board/grid/BoardData.h"
#include "board/tiles/NormalTile.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"

CellList TileFootprint::CellsFrom(const Match3BoardPiece& origin) const {
    const BoardData& board = Match3BoardGameLogic::Instance()->Board();
    CellList cells;
    for (const BoardCoord offset : offsets) {
        if (const Ref<Match3BoardPiece> cell = board.Find(origin.BoardPosition() + offset)) cells.push_back(cell);
    }
    return cells;
}

CellList TileFootprint::NeighboursFrom(const Match3BoardPiece& origin) const {
    const CellList covered = CellsFrom(origin);
    CellList around;
    for (const Ref<Match3BoardPiece>& cell : covered) {
        for (const Ref<Match3BoardPiece>& neighbour : cell->SideNeighbors()) {
            // Two cells side by side in open board give six neighbours: two above, two below and
            // one at each end.
            if (std::ranges::count(covered, neighbour) == 0 && std::ranges::count(around, neighbour) == 0) {
                around.push_back(neighbour);
            }
        }
    }
    return around;
}

void TileFootprint::TakeCell(NormalTile& tile, Match3BoardPiece& cell) {
    const Ref<NormalTile> covered = cell.Tile();
    if (covered == &tile) return;
    if (covered && !covered->IsDestroying()) {
        // Marked as destroying before the object is removed, so a second call meanwhile would pass
        // it by.
        covered->SetIsDestroying(true);
        covered->DisableTileLogic();
        covered->Object().DestroyNow();
    }
    cell.SetTile(tile);
}

void TileFootprint::StandOn(NormalTile& tile, Match3BoardPiece& origin) {
    for (const Ref<Match3BoardPiece>& cell : CellsFrom(origin)) TakeCell(tile, *cell);
    tile.SetBoardPiece(origin);
    Occupy(origin);
}

void TileFootprint::Occupy(const Match3BoardPiece& origin) {
    std::vector<CellBlock> held;
    for (const Ref<Match3BoardPiece>& cell : CellsFrom(origin)) held.emplace_back(*cell);
    // The new blocks exist before the old ones go, so a cell in both footprints is never left
    // unblocked between them.
    blocks = std::move(held);
}

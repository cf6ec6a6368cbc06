#pragma once

#include <vector>

#include "board/grid/Match3BoardPiece.h"
#include "board/turn/Holds.h"

/// The cells that a tile larger than one cell stands on, counted from its own, with the blocks that keep other tiles
/// from falling into them for as long as it stands there.
///
///     TileFootprint footprint{{{0, 0}, {0, 1}}};  // two cells wide
///     footprint.Occupy(*BoardPiece());
class TileFootprint {
public:
    TileFootprint() = default;
    /// The offsets from the tile's own cell; that one, {0, 0}, belongs among them.
    explicit TileFootprint(std::vector<BoardCoord> offsets) : offsets(std::move(offsets)) {}

    /// Those on the board, in the order of the offsets.
    CellList CellsFrom(const Match3BoardPiece& origin) const;
    /// The cells outside the footprint that share an edge with it, each once: where a match is beside the tile.
    CellList NeighboursFrom(const Match3BoardPiece& origin) const;

    /// Puts the tile on every cell that it covers from there, in place of the tiles that stood on them, and blocks
    /// them; its own cell stays `origin`.
    void StandOn(NormalTile& tile, Match3BoardPiece& origin);
    /// Puts the tile on the cell in place of the tile that stood there, which goes without a word: no effect, no
    /// points, no report. One already on its way out is left to finish.
    static void TakeCell(NormalTile& tile, Match3BoardPiece& cell);
    /// Blocks the cells that it covers from there, letting go of those it held before.
    void Occupy(const Match3BoardPiece& origin);
    /// One more block, say for the cell that the tile is about to move into.
    void AlsoBlock(Match3BoardPiece& cell) { blocks.emplace_back(cell); }
    void Release() { blocks.clear(); }
    bool IsOccupying() const { return !blocks.empty(); }

private:
    std::vector<BoardCoord> offsets{{0, 0}};
    std::vector<CellBlock> blocks;
};

#pragma once

#include <functional>

#include "board/grid/BoardData.h"

/// Forces a move onto a board that has none, by gathering three tiles of one colour around a random cell.
class PossibleMatchGenerator {
public:
    PossibleMatchGenerator() = default;
    explicit PossibleMatchGenerator(Ref<BoardData> board) : board(std::move(board)) {}

    /// Where special tiles may be moved, the cells that were used are added to `piecesToReshuffle`.
    bool GenerateMatch(bool isBoardSetup, bool allowUsingTriggerTiles, CellList& piecesToReshuffle);

    /// Told of each tile that had to be made, if set.
    std::function<void(NormalTile&)> OnNewTileSpawned;

private:
    bool MayMove(const Ref<NormalTile>& tile) const;
    bool IsValidNormalTileLocation(const Match3BoardPiece& cell) const;
    bool IsValidTriggerTileLocation(const Match3BoardPiece& cell) const;
    bool CheckNeighbor(BoardCoord neighborPosition) const;

    void CollectTilesForLocationAndColorBuffers();
    void SortTilesBuffersCountDescending();
    bool FindPossibleMatchLocation(TileList& tilesToMatchWith);
    bool LookupPossibleNeighborSlotsFor(const Ref<Match3BoardPiece>& anchor);
    TileList& GetColorBuffer();
    void SpawnTilesToMake3ForNeededColor(TileList& needed);
    CellList FindSourceCells(const TileList& tiles) const;
    bool SwitchTilesToGenerateMatch(const TileList& tiles);

    Ref<BoardData> board;
    bool isBoardSetup = false;
    bool allowUsingTriggerTiles = false;
    /// The plain tiles by colour, and once sorted by how many there are.
    PerColor<TileList> tilesBuffers;
    TileList normalTiles;
    TileList triggerTiles;
    /// The three cells that must get the colour, the anchor first.
    CellList possibleMatchSlots;
};

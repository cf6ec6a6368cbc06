#pragma once

#include "board/grid/Match3BoardPiece.h"

/// Sits beside a tile and, wherever that tile goes, tells of each tile destroyed on a cell next to it.
class NeighbourMatchesListener : public Component {
public:
    Event<NeighbourMatchesListener&, Match3BoardPiece&, NormalTile&> OnNeighborTileDestroy;

    void ListenNeighborMatches(bool listen);

protected:
    void OnStart() override;

private:
    void OnBoardPieceWillChange(NormalTile&) { ListenNeighborMatches(false); }
    void OnBoardPieceChanged(NormalTile&) { ListenNeighborMatches(true); }
    void OnNeighborDestroy(Match3BoardPiece& sender, NormalTile& destroyed);

    Ref<NormalTile> tile;
    /// Remembered, since the tile can change cells without an event.
    CellList joinedCells;
};

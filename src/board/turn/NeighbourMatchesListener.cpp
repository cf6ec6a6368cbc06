#include "board/turn/NeighbourMatchesListener.h"

#include "engine/Engine.h"

REGISTER_TYPE(NeighbourMatchesListener, Component);

void NeighbourMatchesListener::OnStart() {
    tile = GetComponent<NormalTile>();
    if (tile) {
        tile->OnBoardPieceWillChange.Subscribe(this, &NeighbourMatchesListener::OnBoardPieceWillChange);
        tile->OnBoardPieceChanged.Subscribe(this, &NeighbourMatchesListener::OnBoardPieceChanged);
        ListenNeighborMatches(true);
    }
}

void NeighbourMatchesListener::ListenNeighborMatches(bool listen) {
    for (const Ref<Match3BoardPiece>& cell : joinedCells) {
        cell->OnTileDestroyed.Unsubscribe(this, &NeighbourMatchesListener::OnNeighborDestroy);
    }
    joinedCells = listen && tile && tile->BoardPiece() ? tile->BoardPiece()->SideNeighbors() : CellList();
    for (const Ref<Match3BoardPiece>& cell : joinedCells) {
        cell->OnTileDestroyed.Subscribe(this, &NeighbourMatchesListener::OnNeighborDestroy);
    }
}

void NeighbourMatchesListener::OnNeighborDestroy(Match3BoardPiece& sender, NormalTile& destroyed) {
    OnNeighborTileDestroy.Raise(*this, sender, destroyed);
}

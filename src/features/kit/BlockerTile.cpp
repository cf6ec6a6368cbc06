#include "features/kit/BlockerTile.h"

#include "engine/Engine.h"

REGISTER_TYPE(BlockerTile, NormalTile);

void BlockerTile::OnWake() {
    NormalTile::OnWake();
    neighbours = NeighbourMatchesListener::AddTo(*this);
    // It listens once it is on the board, and stops when it is worn out.
    neighbours->OnNeighborTileDestroy.Subscribe(this, &BlockerTile::OnNeighborTileDestroy);
}

void BlockerTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    RenewNeighborSubscription();
    // Another feature may carry it elsewhere.
    OnBoardPieceChanged.Subscribe(this, [this] {
        if (neighbours->IsListening()) RenewNeighborSubscription();
    });
}

void BlockerTile::RenewNeighborSubscription() {
    if (BoardPiece()) neighbours->ListenNeighborMatches(true);
}

void BlockerTile::OnNeighborTileDestroy(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*cell*/,
                                        NormalTile& tile) {
    if (tile.IsMatched()) OnNeighborMatched();
}

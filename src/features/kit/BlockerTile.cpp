#include "features/kit/BlockerTile.h"

#include "engine/Engine.h"

REGISTER_TYPE(BlockerTile, NormalTile);

void BlockerTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    RenewNeighborSubscription();
    // Another feature may carry it elsewhere.
    OnBoardPieceChanged.Subscribe(this, [this] {
        if (!neighbours.Cells().empty()) RenewNeighborSubscription();
    });
}

void BlockerTile::RenewNeighborSubscription() {
    if (BoardPiece()) neighbours.Start(this, *BoardPiece(), &BlockerTile::OnNeighborMatched);
}

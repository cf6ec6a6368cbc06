#include "features/kit/BlockerTile.h"

#include "engine/Engine.h"

REGISTER_TYPE(BlockerTile, NormalTile);

void BlockerTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    if (BoardPiece()) neighbours.Start(this, *BoardPiece(), &BlockerTile::OnNeighborMatched);
}

/*
 * Takes a tile's layers off and puts them back. Hits arrive through PreDestroy and matches beside
 * the tile through OnNeighborMatched; both end in SetLayerIndex, which stores the new count before
 * it calls the hook for a loss or a gain.
 */
#include "features/covers/hearts/LayeredTile.h"

#include "engine/Engine.h"

REGISTER_TYPE(LayeredTile, BlockerTile);

void LayeredTile::Describe(TypeBuilder<LayeredTile>& type) {
    type.Field("numberOfLayers", &LayeredTile::numberOfLayers)
        .Field("layerIdx", &LayeredTile::layerIdx)
        .Field("isListeningToNeighbors", &LayeredTile::isListeningToNeighbors);
}

void LayeredTile::InitAfterAttachedToBoard() {
    BlockerTile::InitAfterAttachedToBoard();
    StartRoutine(RaiseCreatedNextFrame());
}

Routine LayeredTile::RaiseCreatedNextFrame() {
    // The wait lets a subclass finish its own InitAfterAttachedToBoard before the hook runs.
    co_await NextFrame{};
    RaiseOnTileCreated();
}

void LayeredTile::SetLayerIndex(int value) {
    prevLayerIdx = layerIdx;
    if (layerIdx == 0) return;
    // With three layers on, a request for 4 is cut back to 3, so neither hook below runs.
    layerIdx = Clamp(value, 0, numberOfLayers);
    if (layerIdx == 0) neighbours->ListenNeighborMatches(false);
    if (layerIdx < prevLayerIdx) RaiseOnLayerBeginRemove();
    if (layerIdx > prevLayerIdx) RaiseOnLayerBeginAdd();
}

bool LayeredTile::PreDestroy() {
    if (layerIdx <= 0) return BlockerTile::PreDestroy();
    SetLayerIndex(layerIdx - 1);
    return false;
}

void LayeredTile::OnNeighborMatched() {
    if (isListeningToNeighbors) SetLayerIndex(layerIdx - 1);
}

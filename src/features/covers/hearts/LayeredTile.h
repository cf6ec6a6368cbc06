#pragma once

#include "features/kit/BlockerTile.h"

/// A colourless tile wrapped in layers: each hit and each match beside it takes one off, and once none is left the
/// next hit destroys it. Layers can be given back while it has any.
class LayeredTile : public BlockerTile {
public:
    static void Describe(TypeBuilder<LayeredTile>& type);

    int LayerIndex() const { return layerIdx; }
    /// Kept between 0 and `numberOfLayers`; a tile that has come down to 0 keeps 0.
    void SetLayerIndex(int value);
    int NumberOfLayers() const { return numberOfLayers; }

    void InitAfterAttachedToBoard() override;
    bool PreDestroy() override;
    void TileDestroy(bool /*useEffect*/) override { NormalTile::TileDestroy(false); }

    /// While false, the matches beside it take nothing.
    bool isListeningToNeighbors = true;

protected:
    // For subclasses to raise their events and play their looks; they do nothing here.
    virtual void RaiseOnTileCreated() {}
    virtual void RaiseOnLayerBeginAdd() {}
    virtual void RaiseOnLayerBeginRemove() {}
    virtual void RaiseOnLayerAdded() {}
    virtual void RaiseOnLayerRemoved() {}

    void OnNeighborMatched() override;

    int numberOfLayers = 1;
    int layerIdx = 1;
    int prevLayerIdx = -1;

private:
    Routine RaiseCreatedNextFrame();
};

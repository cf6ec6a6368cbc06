#pragma once

#include "board/tiles/NormalTile.h"

/// Scales the tile beside it for as long as that is on a belt.
class ResizeTileForConveyorBelt : public Component {
public:
    static void Describe(TypeBuilder<ResizeTileForConveyorBelt>& type);

    /// Stops listening for the tile's end.
    void Destroy() { NormalTile::OnStartNormalTileDestroy.UnsubscribeAll(this); }

    float tileScale = 1;

private:
    void OnWake() override;
    void HandleBoardPieceChanged();
    void HandleTileDestroy(NormalTile& destroyed, bool isSingleDestroyed);

    Ref<NormalTile> tile;
    Vec3 originalScale{1};
};

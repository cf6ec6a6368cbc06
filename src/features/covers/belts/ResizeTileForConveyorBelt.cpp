/*
 * Shrinks a tile for as long as it lies on a belt, driven by the tile's cell changes. The size
 * found on waking is restored before each change, and scaled down afterwards if the new cell is a
 * belt.
 */
#include "features/covers/belts/ResizeTileForConveyorBelt.h"

#include "engine/Engine.h"
#include "features/covers/belts/ConveyorBeltBoardPiece.h"

REGISTER_TYPE(ResizeTileForConveyorBelt, Component);

void ResizeTileForConveyorBelt::Describe(TypeBuilder<ResizeTileForConveyorBelt>& type) {
    type.Field("tileScale", &ResizeTileForConveyorBelt::tileScale);
}

void ResizeTileForConveyorBelt::OnWake() {
    tile = GetComponent<NormalTile>();
    if (!tile) return;
    originalScale = Object().LocalScale();
    // Without this, going from belt to belt would compound: 0.8 would become 0.64 on the second.
    tile->OnBoardPieceWillChange.Subscribe(this, [this] { Object().SetLocalScale(originalScale); });
    tile->OnBoardPieceChanged.Subscribe(this, &ResizeTileForConveyorBelt::HandleBoardPieceChanged);
    NormalTile::OnStartNormalTileDestroy.Subscribe(this, &ResizeTileForConveyorBelt::HandleTileDestroy);
}

void ResizeTileForConveyorBelt::HandleBoardPieceChanged() {
    if (!tile->BoardPiece().Is<ConveyorBeltBoardPiece>()) return;
    Object().SetLocalScale(Object().LocalScale() * Vec3(tileScale, tileScale, 1));
}

void ResizeTileForConveyorBelt::HandleTileDestroy(NormalTile& destroyed, bool /*isSingleDestroyed*/) {
    // The event is shared by all tiles, so those of others are passed over.
    if (tile != &destroyed) return;
    tile->OnBoardPieceWillChange.UnsubscribeAll(this);
    tile->OnBoardPieceChanged.UnsubscribeAll(this);
}

#pragma once

#include "engine/world/Component.h"

class NormalTile;
class SlotBoxBoardPiece;
class TilesTriggerListener;

/// A thin volume in a slot box that tells it of the tiles that pass over it.
class SlotBoxPieceTrigger : public Component {
public:
    static void Describe(TypeBuilder<SlotBoxPieceTrigger>& type);

    Ref<SlotBoxBoardPiece> owner;
    Ref<TilesTriggerListener> triggerListener;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleOnTileEntered(NormalTile& tile);
    void HandleOnTileExit(NormalTile& tile);
};

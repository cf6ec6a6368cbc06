#pragma once

#include "board/tiles/NormalTile.h"

/// Brings a spawned tile that does not fall out from behind the mask, once something else has moved it far enough.
class TileDelayedCollisionEnabler : public Component {
private:
    void OnWake() override;
    void OnFrame() override;

    Ref<NormalTile> tile;
    Vec2 initialPosition{0};
};

#pragma once

#include "board/tiles/NormalTile.h"

/// A special tile: one that fires when it is destroyed, and that the free fall sets off after a win.
class TriggerTile : public NormalTile {
public:
    bool IsTriggerTile() const final { return true; }
    TileSpawnType InteractionKind() const override { return TileSpawnType::BombTile; }

    /// Hides the model now and gives up the cell after `time`; the tile itself stays.
    Routine DelayedTileRelease(float time);
};

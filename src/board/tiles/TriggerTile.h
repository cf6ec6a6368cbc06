#pragma once

#include "board/tiles/NormalTile.h"

/// A special tile: one that fires when it is destroyed, and that the free fall sets off after a win.
class TriggerTile : public NormalTile {
public:
    bool IsTriggerTile() const final { return true; }
    TileSpawnType InteractionKind() const override { return TileSpawnType::BombTile; }

    /// Hides the model now and gives up the cell after `time`; the tile itself stays.
    Routine DelayedTileRelease(float time);

protected:
    /// A combination is no match, so its tiles count the move themselves.
    static void SpendMove();
    /// The jolt of a tile going off.
    static void Vibrate();

    /// For a tile whose time is up: destroys it, which fires it, and has the board checked.
    void FireByItself();
    Routine FireAfter(float time);
    /// Hides the model and gives up the cell, without firing.
    void Fizzle();
};

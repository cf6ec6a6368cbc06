#pragma once

#include "board/tiles/NormalTile.h"

/// How a collected tile leaves the board for the objectives by itself.
class TileFlight {
public:
    /// Flies the tile to `target`, in its parent's space, taking it out of play and adding its points; its cell is
    /// freed after `cellFreedAfter` seconds. Ends on arrival, with the tile still there.
    static Routine FlyOff(Ref<NormalTile> tile, Vec3 target, float speed, float cellFreedAfter);
};

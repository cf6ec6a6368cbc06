/*
 * Hides a tile at once but keeps its cell occupied until a delay ends.
 */
#include "board/special_tiles/TriggerTile.h"

#include "engine/Engine.h"

REGISTER_TYPE(TriggerTile, NormalTile);

Routine TriggerTile::DelayedTileRelease(float time) {
    SetModelActive(false);
    co_await Seconds{time};
    LeaveCell();
}

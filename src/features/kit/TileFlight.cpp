/*
 * Launches the tile, disables its logic and scores it at once, then frees its cell partway through
 * the flight.
 */
#include "features/kit/TileFlight.h"

#include "board/goals/FlyToObjectiveBehavior.h"

Routine TileFlight::FlyOff(Ref<NormalTile> tile, Vec3 target, float speed, float cellFreedAfter) {
    const FlyToObjectiveBehavior::Flight path{
        .target = target, .speed = speed, .minDuration = 0.2f, .maxDuration = 1, .endScale = 0.2f};
    const float duration = FlyToObjectiveBehavior::Launch(tile->Object(), path);
    tile->DisableTileLogic();
    tile->AddScore();
    co_await Seconds{cellFreedAfter};
    tile->LeaveCell();
    // Waits out only the remainder: a flight of 0.8 with the cell freed after 0.3 leaves 0.5.
    if (duration > cellFreedAfter) co_await Seconds{duration - cellFreedAfter};
}

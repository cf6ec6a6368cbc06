/*
 * Flies a layer to its objective, then raises the arrival event and destroys its own object last,
 * so that listeners are called before the flyer is told to go.
 */
#include "features/objects/rainbow_flower/RainbowFlowerFlyToObjective.h"

#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/PooledSound.h"
#include "engine/Engine.h"

REGISTER_TYPE(RainbowFlowerFlyToObjective, ObjectiveFlyer);

namespace {

const SoundRow flowerArrivalSound{RainbowFlowerFlyToObjective::OnRainbowFlowerTileReachedObjective,
                                  PooledSound{.id = "rainbowflower_reachedobjective", .secondId = "rose_destroy"}};

}  // namespace

Routine RainbowFlowerFlyToObjective::FlyRainbowFlowerToObjective() {
    co_await TravelToObjective();
    RaiseOnRainbowFlowerTileReachedObjective();
    Object().Destroy();
}

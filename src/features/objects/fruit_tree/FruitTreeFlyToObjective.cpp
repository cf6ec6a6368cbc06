/*
 * Flies an apple to the objectives, then raises the arrival event and destroys the apple, so sound
 * and goal count follow the landing, not the shake.
 */
#include "features/objects/fruit_tree/FruitTreeFlyToObjective.h"

#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/PooledSound.h"
#include "engine/Engine.h"

REGISTER_TYPE(FruitTreeFlyToObjective, ObjectiveFlyer);

namespace {

const SoundRow fruitArrivalSound{FruitTreeFlyToObjective::OnAppleReachedObjective, PooledSound{.id = "apple_collect"}};

}  // namespace

Routine FruitTreeFlyToObjective::FlyFruitTileToObjective() {
    co_await TravelToObjective();
    RaiseOnFruitReachedObjective();
    Object().Destroy();
}

#include "features/objects/fruit_tree/FruitTreeFlyToObjective.h"

#include <optional>

#include "board/goals/FlyToObjectiveBehavior.h"
#include "board/turn/Holds.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/PooledSound.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

REGISTER_TYPE(FruitTreeFlyToObjective, Component);

namespace {

const SoundRow arrivalSound{FruitTreeFlyToObjective::OnAppleReachedObjective, PooledSound{.id = "apple_collect"}};

}  // namespace

void FruitTreeFlyToObjective::Describe(TypeBuilder<FruitTreeFlyToObjective>& type) {
    type.Field("flyToObjectiveSpeed", &FruitTreeFlyToObjective::flyToObjectiveSpeed)
        .Field("minFlightDuration", &FruitTreeFlyToObjective::minFlightDuration)
        .Field("maxFlightDuration", &FruitTreeFlyToObjective::maxFlightDuration)
        .Field("delayBeforeFlyToObjective", &FruitTreeFlyToObjective::delayBeforeFlyToObjective)
        .Field("objectiveOffset", &FruitTreeFlyToObjective::objectiveOffset);
}

void FruitTreeFlyToObjective::OnStart() {
    const Ref<Match3BoardRenderer> board = Match3BoardRenderer::Instance();
    objectiveLocation = (board ? board->Object().Position() : Vec3{0}) + objectiveOffset;
    StartRoutine(FlyFruitTileToObjective());
}

Routine FruitTreeFlyToObjective::FlyFruitTileToObjective() {
    std::optional<BoardHold> hold{std::in_place};
    co_await Seconds{delayBeforeFlyToObjective};
    // The apple hangs on no parent, so its own place is its place in the world.
    const FlyToObjectiveBehavior::Flight flight{.target = objectiveLocation,
                                                .speed = flyToObjectiveSpeed,
                                                .minDuration = minFlightDuration,
                                                .maxDuration = maxFlightDuration,
                                                .endScale = 0.2f};
    FlyToObjectiveBehavior::Fly(Object(), flight);
    co_await Seconds{FlyToObjectiveBehavior::Duration(Object(), flight)};
    hold.reset();
    RaiseOnFruitReachedObjective();
    Object().Destroy();
}

/*
 * Works out where the objectives are when the component starts, then runs the flight that the
 * derived class defines. That class's `Fly` can await `TravelToObjective`, which keeps a board
 * hold through both the delay and the trip.
 */
#include "features/kit/ObjectiveFlyer.h"

#include <optional>

#include "board/turn/Holds.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"

REGISTER_TYPE(ObjectiveFlyer, Component);

void ObjectiveFlyer::Describe(TypeBuilder<ObjectiveFlyer>& type) {
    type.Field("flyToObjectiveSpeed", &ObjectiveFlyer::flyToObjectiveSpeed)
        .Field("minFlightDuration", &ObjectiveFlyer::minFlightDuration)
        .Field("maxFlightDuration", &ObjectiveFlyer::maxFlightDuration)
        .Field("delayBeforeFlyToObjective", &ObjectiveFlyer::delayBeforeFlyToObjective)
        .Field("objectiveOffset", &ObjectiveFlyer::objectiveOffset);
}

// Uses the fixed `objectivesPlace`, not an instance's tuned offset; without a board the place
// counts from the world's origin.
Vec3 ObjectiveFlyer::DefaultObjectiveLocation() {
    const Ref<Match3BoardRenderer> board = Match3BoardRenderer::Instance();
    return (board ? board->Object().Position() : Vec3{0}) + FlyToObjectiveBehavior::objectivesPlace;
}

void ObjectiveFlyer::OnStart() {
    const Ref<Match3BoardRenderer> board = Match3BoardRenderer::Instance();
    // Set before the routine starts, because `TravelToObjective` reads it; a value assigned before
    // the start is overwritten here.
    objectiveLocation = (board ? board->Object().Position() : Vec3{0}) + objectiveOffset;
    StartRoutine(Fly());
}

Routine ObjectiveFlyer::TravelToObjective() {
    // Taken before the delay, so the turn is already held while the piece waits to take off.
    std::optional<BoardHold> hold{std::in_place};
    co_await Seconds{delayBeforeFlyToObjective};
    // The piece hangs on no parent, so its place in the world is its local one; the length of the way is measured to
    // the offset, not to that place.
    const FlyToObjectiveBehavior::Flight flight{.target = objectiveLocation,
                                                .speed = flyToObjectiveSpeed,
                                                .minDuration = minFlightDuration,
                                                .maxDuration = maxFlightDuration,
                                                .endScale = 0.2f,
                                                .measuredTo = objectiveOffset};
    co_await Seconds{FlyToObjectiveBehavior::Launch(Object(), flight)};
    hold.reset();
}

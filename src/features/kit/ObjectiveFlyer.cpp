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

Vec3 ObjectiveFlyer::DefaultObjectiveLocation() {
    const Ref<Match3BoardRenderer> board = Match3BoardRenderer::Instance();
    return (board ? board->Object().Position() : Vec3{0}) + defaultObjectiveOffset;
}

void ObjectiveFlyer::OnStart() {
    const Ref<Match3BoardRenderer> board = Match3BoardRenderer::Instance();
    objectiveLocation = (board ? board->Object().Position() : Vec3{0}) + objectiveOffset;
    StartRoutine(Fly());
}

Routine ObjectiveFlyer::TravelToObjective() {
    std::optional<BoardHold> hold{std::in_place};
    co_await Seconds{delayBeforeFlyToObjective};
    // The duration is measured to the offset, not to the place in the world; the piece hangs on no parent.
    const float distance = glm::distance(Object().LocalPosition(), objectiveOffset);
    const float seconds = Clamp(distance / flyToObjectiveSpeed, minFlightDuration, maxFlightDuration);
    Tween::On(this, seconds).Position(objectiveLocation).LocalScale(0.2f).Eased(Ease::InCirc);
    co_await Seconds{seconds};
    hold.reset();
}

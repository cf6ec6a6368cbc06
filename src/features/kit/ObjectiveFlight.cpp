/*
 * Turns the distance to the objectives into a clamped duration and starts one tween that moves and
 * shrinks the flyer.
 */
#include "features/kit/ObjectiveFlight.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

void ObjectiveFlight::Describe(TypeBuilder<ObjectiveFlight>& type) {
    type.Field("objectiveLocation", &ObjectiveFlight::objectiveLocation)
        .Field("flyToObjectiveSpeed", &ObjectiveFlight::flyToObjectiveSpeed)
        .Field("minFlightDuration", &ObjectiveFlight::minFlightDuration)
        .Field("maxFlightDuration", &ObjectiveFlight::maxFlightDuration)
        .Field("endScale", &ObjectiveFlight::endScale);
}

float ObjectiveFlight::Launch(SceneObject& flyer) const {
    const float distance = glm::distance(flyer.LocalPosition(), objectiveLocation);
    // At the default speed of 1, a distance of 0.6 takes 0.6 seconds, 0.05 is raised to 0.2 and 5
    // is cut to 1.
    const float duration = Clamp(distance / flyToObjectiveSpeed, minFlightDuration, maxFlightDuration);
    Tween::On(flyer, duration).LocalPosition(objectiveLocation).LocalScale(endScale).Eased(Ease::InCirc);
    return duration;
}

#pragma once

#include "engine/world/Component.h"

/// The flight of something collected towards the objectives, as a field that a feature's template can tune.
struct ObjectiveFlight {
    static void Describe(TypeBuilder<ObjectiveFlight>& type);

    /// Sends off a child of the board, shrinking as it goes, and answers how many seconds it will take.
    float Launch(SceneObject& flyer) const;

    /// Local to the board.
    Vec3 objectiveLocation{7, 1, -5};
    float flyToObjectiveSpeed = 1;
    float minFlightDuration = 0.2f;
    float maxFlightDuration = 1;
    float endScale = 0.2f;
};

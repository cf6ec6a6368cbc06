#pragma once

#include "board/goals/FlyToObjectiveBehavior.h"
#include "engine/world/Component.h"

/// Carries a piece that has left the board to the objectives; the turn waits for it to land.
class ObjectiveFlyer : public Component {
public:
    static void Describe(TypeBuilder<ObjectiveFlyer>& type);

    /// Where the objectives are in the world, for a flight that started from the board.
    static Vec3 DefaultObjectiveLocation();

    float flyToObjectiveSpeed = 1;
    float minFlightDuration = 0.2f;
    float maxFlightDuration = 1;
    float delayBeforeFlyToObjective = 0.2f;
    Vec3 objectiveOffset = FlyToObjectiveBehavior::objectivesPlace;
    Vec3 objectiveLocation{0};

protected:
    void OnStart() override;
    /// The whole flight, from take-off to the removal of the piece.
    virtual Routine Fly() = 0;
    /// Waits, flies to `objectiveLocation` and lets the turn go on; the piece is still there.
    Routine TravelToObjective();
};

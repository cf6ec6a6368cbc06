#pragma once

#include "engine/world/Component.h"

class FruitTreeTile;

/// Carries a shaken-off apple to the objectives.
class FruitTreeFlyToObjective : public Component {
public:
    static void Describe(TypeBuilder<FruitTreeFlyToObjective>& type);

    /// As an apple arrives; it names no tree.
    static inline Event<FruitTreeTile*> OnAppleReachedObjective;
    /// From the board's place.
    static constexpr Vec3 defaultObjectiveOffset{7, 1, -5};

    Routine FlyFruitTileToObjective();
    void RaiseOnFruitReachedObjective() { OnAppleReachedObjective.Raise(nullptr); }

    float flyToObjectiveSpeed = 1;
    float minFlightDuration = 0.2f;
    float maxFlightDuration = 1;
    float delayBeforeFlyToObjective = 0.2f;
    Vec3 objectiveOffset = defaultObjectiveOffset;
    Vec3 objectiveLocation{0};

protected:
    void OnStart() override;
};

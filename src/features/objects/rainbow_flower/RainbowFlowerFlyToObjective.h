#pragma once

#include "engine/world/Component.h"

class RainbowFlowerTile;

/// Carries the last layer of a rainbow flower to the objectives.
class RainbowFlowerFlyToObjective : public Component {
public:
    static void Describe(TypeBuilder<RainbowFlowerFlyToObjective>& type);

    /// As a layer arrives; it carries no flower, which has gone by then.
    static inline Event<RainbowFlowerTile*> OnRainbowFlowerTileReachedObjective;
    /// From the board's place.
    static constexpr Vec3 defaultObjectiveOffset{7, 1, -5};

    Routine FlyRainbowFlowerToObjective();
    void RaiseOnRainbowFlowerTileReachedObjective() { OnRainbowFlowerTileReachedObjective.Raise(nullptr); }

    float flyToObjectiveSpeed = 1;
    float minFlightDuration = 0.2f;
    float maxFlightDuration = 1;
    float delayBeforeFlyToObjective = 0.2f;
    Vec3 objectiveOffset = defaultObjectiveOffset;
    Vec3 objectiveLocation{0};

protected:
    void OnStart() override;
};

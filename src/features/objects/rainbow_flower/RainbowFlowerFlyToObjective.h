#pragma once

#include "features/kit/ObjectiveFlyer.h"

class RainbowFlowerTile;

/// Carries the last layer of a rainbow flower to the objectives.
class RainbowFlowerFlyToObjective : public ObjectiveFlyer {
public:
    /// As a layer arrives; it carries no flower, which has gone by then.
    static inline Event<RainbowFlowerTile*> OnRainbowFlowerTileReachedObjective;

    Routine FlyRainbowFlowerToObjective();
    void RaiseOnRainbowFlowerTileReachedObjective() { OnRainbowFlowerTileReachedObjective.Raise(nullptr); }

protected:
    Routine Fly() override { return FlyRainbowFlowerToObjective(); }
};

#pragma once

#include "features/kit/FeatureGoal.h"

class RainbowFlowerTile;

/// The goal of picking so many rainbow flowers, counted as their last layers reach the objectives.
class WinDestroyTilesRainbowFlower : public FeatureGoal {
protected:
    void OnStart() override;
    void OnDestroy() override;
    Labels GetLabels() const override;

private:
    void HandleOnRainbowFlowerTileReachedObjective(RainbowFlowerTile* flower);
};

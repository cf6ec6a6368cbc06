#pragma once

#include "features/kit/FeatureGoal.h"

class FireworksWheelTile;

/// The goal of bursting so many fireworks wheels.
class WinDestroyTilesFireworksWheel : public FeatureGoal {
public:
    void HandleOnFireworksWheelTileDestroyed(FireworksWheelTile& wheel);

protected:
    void OnStart() override;
    Labels GetLabels() const override;
};

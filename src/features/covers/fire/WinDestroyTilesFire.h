#pragma once

#include "features/kit/FeatureGoal.h"

class FireTile;

/// The goal of feeding so many fires until they are full.
class WinDestroyTilesFire : public FeatureGoal {
protected:
    void OnStart() override;
    Labels GetLabels() const override;

private:
    void HandleOnFireMax(FireTile& tile);
    void HandleOnFireInit() { ++destroyTiles.front().number; }
};

#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of taking honey off the cells; it counts what the controller reports, not destroyed tiles.
class WinDestroyHoneyBee : public FeatureGoal {
public:
    void RaiseForceScoreUpdate() override;

protected:
    void OnTileDestroyed(NormalTile& /*tile*/) override {}
    Labels GetLabels() const override;
};

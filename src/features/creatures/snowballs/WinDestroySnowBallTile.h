#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of breaking snowballs; it counts each one as its moves are granted, not as it is hit.
class WinDestroySnowBallTile : public FeatureGoal {
public:
    void RaiseForceScoreUpdate() override;

protected:
    void OnTileDestroyed(NormalTile& /*tile*/) override {}
    Labels GetLabels() const override;
};

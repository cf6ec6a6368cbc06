#pragma once

#include "features/kit/FeatureGoal.h"

class RoseTile;

/// The goal of bringing so many roses to full bloom, counted as they reach the objectives.
class WinDestroyTilesRose : public FeatureGoal {
protected:
    void OnStart() override;
    void OnDestroy() override;
    Labels GetLabels() const override;

private:
    void HandleOnRoseTileReachedObjective(RoseTile& rose);
};

#pragma once

#include "features/kit/FeatureGoal.h"

class BalloonTile;

/// The goal of popping so many balloons.
class WinDestroyTilesBalloon : public FeatureGoal {
protected:
    void OnStart() override;
    Labels GetLabels() const override;

private:
    void HandleOnBalloonTilePop(BalloonTile& balloon);
};

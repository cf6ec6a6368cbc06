#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of sending stars off the board.
class WinDestroyStarTiles : public FeatureGoal {
public:
    void RaiseForceScoreUpdate() override;

protected:
    Labels GetLabels() const override;
};

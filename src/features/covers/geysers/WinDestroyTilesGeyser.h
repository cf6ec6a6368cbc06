#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of making the geysers erupt so many times.
class WinDestroyTilesGeyser : public FeatureGoal {
protected:
    void OnWake() override;
    Labels GetLabels() const override;
};

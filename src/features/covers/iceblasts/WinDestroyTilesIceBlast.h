#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of setting off so many ice blasts.
class WinDestroyTilesIceBlast : public FeatureGoal {
protected:
    void OnWake() override;
    Labels GetLabels() const override;
};

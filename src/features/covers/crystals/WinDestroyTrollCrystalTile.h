#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of discharging troll crystals so many times.
class WinDestroyTrollCrystalTile : public FeatureGoal {
protected:
    void OnWake() override;
    Labels GetLabels() const override;
};

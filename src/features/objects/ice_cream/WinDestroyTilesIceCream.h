#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of filling so many ice-cream cones.
class WinDestroyTilesIceCream : public FeatureGoal {
protected:
    Labels GetLabels() const override;
};

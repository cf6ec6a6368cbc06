#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of uniting troll couples; each troll that leaves counts.
class WinDestroyTrollPairs : public FeatureGoal {
protected:
    Labels GetLabels() const override;
};

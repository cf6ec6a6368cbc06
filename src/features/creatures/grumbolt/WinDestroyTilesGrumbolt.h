#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of removing so many Grumbolts, broken or led out.
class WinDestroyTilesGrumbolt : public FeatureGoal {
protected:
    Labels GetLabels() const override;
};

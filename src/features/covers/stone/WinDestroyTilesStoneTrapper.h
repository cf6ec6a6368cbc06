#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of breaking open every stone trap of the layout.
class WinDestroyTilesStoneTrapper : public FeatureGoal {
protected:
    void OnWake() override;
    Labels GetLabels() const override;
};

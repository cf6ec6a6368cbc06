#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of spinning so many sunflowers, counted as each leaves the board.
class WinDestroySunflower : public FeatureGoal {
protected:
    Labels GetLabels() const override;
};

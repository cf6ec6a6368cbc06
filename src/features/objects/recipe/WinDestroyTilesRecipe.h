#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of completing so many recipe cards.
class WinDestroyTilesRecipe : public FeatureGoal {
protected:
    Labels GetLabels() const override;
};

#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of freeing so many hearts from their snow.
class WinDestroyTilesBrimoraHeart : public FeatureGoal {
protected:
    Labels GetLabels() const override;
};

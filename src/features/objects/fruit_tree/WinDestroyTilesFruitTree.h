#pragma once

#include "features/kit/FeatureGoal.h"

class FruitTreeTile;

/// The goal of gathering so many apples from the fruit trees, counted as they reach the objectives.
class WinDestroyTilesFruitTree : public FeatureGoal {
protected:
    void OnStart() override;
    void OnDestroy() override;
    Labels GetLabels() const override;

private:
    void HandleOnFruitReachedObjective(FruitTreeTile* tree);
};

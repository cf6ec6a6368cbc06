#pragma once

#include "features/kit/FeatureGoal.h"

class PineConeTile;

/// The goal of catching pine cones in the baskets; a cone that goes any other way does not count.
class WinDestroyPIneConesTile : public FeatureGoal {
protected:
    void OnWake() override;
    void OnDestroy() override;
    void OnTileDestroyed(NormalTile& /*tile*/) override {}
    Labels GetLabels() const override;

private:
    void HandleOnPineConeTileCollected(PineConeTile& cone);
};

#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of opening so many of the trees' gifts; only opened gifts count.
class WinDestroyOrnamentTreeGiftTile : public FeatureGoal {
public:
    /// One more gift opened, for every entry.
    void RaiseForceScoreUpdate() override;

protected:
    void OnTileDestroyed(NormalTile& /*tile*/) override {}
    Labels GetLabels() const override;
};

#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of clearing the Frimmies that spells make, of any colour.
class WinDestroyVeylaMagicFrimmyTile : public FeatureGoal {
public:
    void UpdateTileDestroyPairs(NormalTile& tile) override;
    void RaiseForceScoreUpdate() override;

protected:
    Labels GetLabels() const override;
};

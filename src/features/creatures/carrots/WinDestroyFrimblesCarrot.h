#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of collecting so many carrots; each counts as its flying copy arrives, not as it is hit.
class WinDestroyFrimblesCarrot : public FeatureGoal {
public:
    void RaiseForceScoreUpdate() override;

protected:
    void OnTileDestroyed(NormalTile& /*tile*/) override {}
    Labels GetLabels() const override;
};

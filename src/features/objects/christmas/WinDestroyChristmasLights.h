#pragma once

#include "features/kit/FeatureGoal.h"

class ChristmasLightTile;

/// The goal of switching on so many lights of the string.
class WinDestroyChristmasLights : public FeatureGoal {
protected:
    void OnWake() override;
    void OnDestroy() override;
    Labels GetLabels() const override;
    void OnTileDestroyed(NormalTile& /*tile*/) override {}

private:
    void HandleOnChristmasLightSwitchOn(ChristmasLightTile& light);
};

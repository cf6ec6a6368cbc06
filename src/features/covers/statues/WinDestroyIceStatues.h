#pragma once

#include "features/kit/FeatureGoal.h"

class IceStatueTile;

/// The goal of building ice statues level by level: each model shown whole again counts one.
class WinDestroyIceStatues : public FeatureGoal {
public:
    std::string GetLevelType(const AbstractLoseCondition&) const override { return "IceStatues"; }

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    Labels GetLabels() const override;

private:
    void HandleOnGlobalIceStatueLevelCompleted(IceStatueTile& tile);
};

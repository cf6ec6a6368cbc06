#pragma once

#include "features/kit/FeatureGoal.h"

class LeafInputHandler;
class LeafObject;
class LeavesSpawnerTile;

/// The goal of seeing so many leaves off the board, caught or not.
class WinDestroyLeaves : public FeatureGoal {
public:
    /// Thrown and not yet gone.
    int ActiveLeaves() const { return activeLeaves; }

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    Labels GetLabels() const override;
    void OnTileDestroyed(NormalTile& /*tile*/) override {}

private:
    void HandleOnSpawnLeaves(LeavesSpawnerTile& /*spawner*/, int count) { activeLeaves += count; }
    void ActionOnLeafTouched(LeafObject& leaf);
    void HandleOnLeafAutoDestroyed(LeafObject& leaf) { ActionOnLeafTouched(leaf); }

    Ref<LeafInputHandler> leavesInputHandler;
    int activeLeaves = 0;
};

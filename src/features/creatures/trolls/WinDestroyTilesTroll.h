#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of making roses bloom; it also keeps a few of them on the board.
class WinDestroyTilesTroll : public FeatureGoal {
public:
    Ref<SceneObject> GetExtraTrailPrefab(int index) const override;

    int maxTrollsOnBoard = 0;

private:
    Labels GetLabels() const override;
    void OnWake() override;
    void OnStart() override;
    void OnTileGameObjDestroyed(NormalTile& tile) override;

    void OnTrollSpawned() { trollsOnBoard = std::min(trollsOnBoard + 1, maxTrollsOnBoard); }
    void OnTrollGone();
    void CheckSpawn();

    int trollsOnBoard = 0;
};

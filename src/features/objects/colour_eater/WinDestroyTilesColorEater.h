#pragma once

#include "features/kit/FeatureGoal.h"

class ColorEaterTile;

/// The goal of seeing so many colour eaters fed until they leave, a pair for each colour.
class WinDestroyTilesColorEater : public FeatureGoal {
public:
    /// A jelly of the pair's colour.
    AssetRef<Sprite> GetThumbnail(int index) const override;
    AssetRef<Sprite> GetObjectiveTrailThumbnail(int layerIndex) const override;

protected:
    void OnWake() override;
    void OnDestroy() override;
    Labels GetLabels() const override;
    /// An eater counts for the pair of its colour, else for the first.
    void OnTileDestroyed(NormalTile& tile) override;

private:
    void HandleOnColorEaterDestroyed(ColorEaterTile& eater);
    void HandleOnColorEaterSpawned(ColorEaterTile& /*eater*/) {}
};

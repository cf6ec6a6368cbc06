#pragma once

#include "features/kit/FeatureGoal.h"

class SnowTile;

/// The goal of clearing every layer of snow, that of the tiles which come later included.
class WinDestroyTilesSnow : public FeatureGoal {
public:
    std::string GetShortObjectiveString(const AbstractLoseCondition&) const override { return "unused"; }
    AssetRef<Sprite> GetObjectiveTrailThumbnail(int layerIndex) const override;
    std::optional<int> TrailIndexOf(const NormalTile& tile) const override;

protected:
    void OnWake() override;
    Labels GetLabels() const override;

private:
    void ActionOnSnowTileInit(SnowTile& tile);

    /// Taken from the level's text, and dropped as the first tile reports.
    int initialSnowBoardPiecesCount = 0;
    int highestNumLayer = 1;
};

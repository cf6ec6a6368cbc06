#pragma once

#include "features/kit/FeatureGoal.h"

class MiniPumbrelTile;

/// The goal of catching walkers before they climb off the top; it brings them in at its spawn points.
class WinDestroyMiniPumbrels : public FeatureGoal {
public:
    static void Describe(TypeBuilder<WinDestroyMiniPumbrels>& type);

    int MiniPumbrelsOnBoard() const { return miniPumbrelsOnBoard; }
    /// Puts a walker on one of the spawn points that is free or holds a plain gem, chosen at random.
    void SpawnMiniPumbrel();

    /// In hundredths, for each move.
    float spawnProbability = 100;
    int maxMiniPumbrelsOnBoard = 1;
    /// x is the row, y the column.
    std::vector<Vec2> spawnPoints;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnTileDestroyed(NormalTile& tile) override;
    Labels GetLabels() const override;

private:
    void OnSpawned(MiniPumbrelTile& walker);
    void OnGone(MiniPumbrelTile& walker);
    void OnNewMove();

    int miniPumbrelsOnBoard = 0;
};

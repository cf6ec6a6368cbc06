#pragma once

#include <map>

#include "features/kit/FeatureGoal.h"

/// The goal of leading drop tiles out of the board; it also feeds new ones in, a few moves apart.
class WinDestroyTilesDrop : public FeatureGoal {
public:
    AssetRef<Sprite> GetThumbnail(int index) const override;

    int maxNumberOfDropTilesOnBoard = 0;
    /// The steps between two spawns; the most is excluded.
    int minTurnsForSpawn = 2;
    int maxTurnsForSpawn = 5;
    /// A creature that reaches a drop eats it where it stands, in place of flying it to the goal.
    bool objectiveWithFrimbles = false;

private:
    Labels GetLabels() const override;
    void OnWake() override;
    void OnStart() override;
    void OnTileDestroyed(NormalTile& tile) override;
    void OnTileGameObjDestroyed(NormalTile& tile) override;

    void ActionOnDropCreate(NormalTile& tile);
    void ActionOnDropTileDropped(NormalTile& tile);
    /// A step towards the next spawn; a collected drop counts as one too.
    void HandleOnNewMove();
    void AddToImmediateSpawnList(TileColorType dropTileColor);

    std::map<TileColorType, int> numberOfDropTilesOnBoard;
    int numberOfDropTilesAll = 0;
    int nrOfMoves = 0;
    int spawnTurnIndex = 0;
    /// The slots' indexes, shuffled for each spawn while the slots keep their order.
    std::vector<int> spawnOrder;
};

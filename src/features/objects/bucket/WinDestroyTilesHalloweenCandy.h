#pragma once

#include "features/kit/FeatureGoal.h"

class BucketTile;
class DropTile;

/// The goal of filling so many buckets, which also keeps candy coming in: up to a number on the board and queued.
class WinDestroyTilesHalloweenCandy : public FeatureGoal {
public:
    int NumCandyOnBoard() const { return numCandyOnBoard; }

    int maxCandyOnBoard = 5;

protected:
    void OnStart() override;
    void OnDestroy() override;
    Labels GetLabels() const override;

private:
    void HandleOnBucketDestroyed(BucketTile& bucket);
    void HandleOnDropTileInit(DropTile& /*sender*/) { ++numCandyOnBoard; }
    void HandleOnDropTileDropped(DropTile& sender);
    void HandleOnNewMove();
    void AddToImmediateSpawnList();

    int numCandyOnBoard = 0;
};

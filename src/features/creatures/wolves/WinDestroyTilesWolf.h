#pragma once

#include "features/kit/FeatureGoal.h"

class WolfTile;

/// The goal of driving off wolves; it keeps as many on the board as it may and no more than are still needed.
class WinDestroyTilesWolf : public FeatureGoal {
public:
    static void Describe(TypeBuilder<WinDestroyTilesWolf>& type);

    int NumWolfTilesToDestroy() const { return numWolfTilesToDestroy; }

    bool isNormalWolf = true;
    int maxWolvesOnBoard = 1;
    bool autoCreateWolves = true;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    Labels GetLabels() const override;

private:
    void OnStartGame();
    void OnWolfCreated(WolfTile& wolf);
    void OnWolfBeginDestroy(WolfTile& wolf);
    void RequestWolves();

    int numWolfTilesToDestroy = 0;
};

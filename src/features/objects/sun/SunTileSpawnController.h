#pragma once

#include "engine/world/Component.h"

class SunTile;

/// Drops new suns in through the spawners after moves, by chance, while fewer than a number are on the board and
/// queued.
class SunTileSpawnController : public Component {
public:
    static void Describe(TypeBuilder<SunTileSpawnController>& type);
    static Ref<SunTileSpawnController> Instance() { return instance; }

    int maxNrOnBoard = 0;
    /// Out of 101.
    int spawnProbability = 50;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnNewMove();
    void OnSunCreated(SunTile& /*sun*/) { ++numberofSunTilesAll; }
    void OnSunDestroyed(SunTile& /*sun*/) { --numberofSunTilesAll; }

    static inline Ref<SunTileSpawnController> instance;
    float numberofSunTilesAll = 0;
};

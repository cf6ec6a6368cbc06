#pragma once

#include "engine/world/Component.h"

class PineConeTile;

/// Keeps pine cones coming through the spawners, up to a number on the board and queued together.
class PineConeSpawnController : public Component {
public:
    static void Describe(TypeBuilder<PineConeSpawnController>& type);

    static Ref<PineConeSpawnController> Instance() { return instance; }

    void TryAddNewPineConeToSpawn();

    int maxNrOnBoard = 3;
    /// Out of 101.
    int spawnProbability = 50;
    int numberOfPineConeTilesAll = 0;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void HandleOnPineConeTileCreated(PineConeTile& /*cone*/) { ++numberOfPineConeTilesAll; }
    void HandleOnPineConeTileDestroyed(PineConeTile& cone);
    void OnNewMove() { TryAddNewPineConeToSpawn(); }
    void AddToImmediateSpawnList();

    static inline Ref<PineConeSpawnController> instance;
};

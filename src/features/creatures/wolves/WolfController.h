#pragma once

#include "engine/world/Component.h"

class WolfTile;

/// Runs the wolves' countdowns once after each move and brings in the wolves that the goal asks for.
class WolfController : public Component {
public:
    static Ref<WolfController> Instance() { return instance; }

    void TryJump();

    /// In the order they were attached.
    std::vector<Ref<WolfTile>> allWolves;
    float newMoveCounter = 0;
    int noOfWolfTilesToCreate = 0;

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnNewMove() { newMoveCounter += 1; }
    void OnPostStableBoard() { StartRoutine(TakeTurn()); }
    void OnWolfTileFinishJump(WolfTile& wolf);
    Routine TakeTurn();

    static inline Ref<WolfController> instance;
};

#pragma once

#include "board/spawning/TileSpawnRule.h"
#include "engine/world/Component.h"

class ChristmasBallTile;

/// Sends in more glass balls after moves, by chance, while fewer than a number are on the board and queued.
class ChristmasBallsController : public Component {
public:
    static void Describe(TypeBuilder<ChristmasBallsController>& type);

    int CurrentNumChristmasBalls() const { return currentNumChristmasBalls; }

    int maxNumChristmasBalls = 5;
    /// Out of 100, plus one.
    int spawnProbability = 50;
    /// The rules that a new ball is drawn from.
    SpawnRuleList possibleSpawnRules;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleOnNewMove();
    void AddToImmediateSpawnList();
    void HandleOnGlobalChristmasBallTileCreated(ChristmasBallTile& ball);
    void HandleOnGlobalChristmasBallTileDestroyed(ChristmasBallTile& ball);

    /// Its own until it is active: one that is switched off queues where no spawner looks.
    SpawnRuleList ownList;
    SpawnRuleList* immediateSpawnList = &ownList;
    int currentNumChristmasBalls = 0;
};

#pragma once

#include <memory>

#include "board/spawning/TileSpawnRule.h"
#include "board/tiles/TileType.h"
#include "engine/world/Component.h"

class GiftBoxTile;

/// Keeps gift boxes coming in through the spawners, never more than a few on the board and queued together, and says
/// what they throw when they burst.
class GiftBoxSpawnController : public Component {
public:
    static void Describe(TypeBuilder<GiftBoxSpawnController>& type);
    /// The running level's, if it has one.
    static Ref<GiftBoxSpawnController> Instance() { return instance; }

    int CurrentGiftBoxesOnBoard() const { return currentGiftBoxesOnBoard; }
    int CurrentNumOfSpawnType() const { return currentNumOfSpawnType; }

    /// Queues one more box if the limits leave room; withdraws those queued once the limiter's kind is at its most.
    void TryAddNewGiftBoxToSpawn();
    void AddToImmediateSpawnList();

    /// What every box of the level throws.
    std::shared_ptr<TileSpawnRule> spawnRule = std::make_shared<TileSpawnRule>();
    int minTilesToSpawn = 1;
    int maxTilesToSpawn = 5;
    int maxGiftBoxesOnBoard = 3;
    /// Boxes stop while this many tiles of its class are on the board; without it the most still has to be above 0.
    TileType spawnTypeLimiter;
    int maxNumOfSpawnType = 0;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline Ref<GiftBoxSpawnController> instance;

    void HandleOnNewMove() { TryAddNewGiftBoxToSpawn(); }
    void HandleOnGlobalGiftBoxTileInit(GiftBoxTile& box);
    void HandleOnGlobalGiftBoxTileDestroy(GiftBoxTile& box);

    int currentNumOfSpawnType = 0;
    int currentGiftBoxesOnBoard = 0;
    SpawnRuleList* immediateSpawnList = nullptr;
    bool isRegistered = false;
};

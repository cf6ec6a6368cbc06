#pragma once

#include "core/singletons/SingletonBehaviour.h"
#include "economy/rewards/Rewards.h"

/// Drops coins and crystals into the room as pickups, and keeps those won elsewhere until a room is open.
/// Their value is in the save from the moment they are given, so none is lost by leaving.
class CoinSpawner : public SingletonBehaviour<CoinSpawner> {
public:
    static void Describe(TypeBuilder<CoinSpawner>& type);

    /// `count` pickups that are worth `total` together.
    void GiveRewards(int count, int total, RewardType kind);
    void AwardCoins(int count, int total) { GiveRewards(count, total, RewardType::SoftCurrency); }
    void AwardCrystals(int count, int total) { GiveRewards(count, total, RewardType::HardCurrency); }
    void GiveRewardsAtObject(int count, int total, RewardType kind, const SceneObject& object);

    /// The value that waits for the next room.
    int CoinsToSpawn() const { return coins.queuedValue; }
    int CrystalsToSpawn() const { return crystals.queuedValue; }

    // These only drop pickups: their value must be on the ground already.
    void SpawnCoinsAtOdrey(int count, int total);
    void SpawnRewardsAtCenter(int count, int total, RewardType kind);
    void SpawnRewardsAtPosition(int count, int total, RewardType kind, Vec3 position);
    static void SavePendingReward(int total, RewardType kind);

    /// The box of the floor nearest the player; a point at the origin in a room that has none.
    const Bounds& Floor() const { return floor; }
    float XVelocityMultiplier() const { return xVelocityMultiplier; }

private:
    /// The pickups of one currency.
    struct Stock {
        Ref<SceneObject> prefab;
        int queuedCount = 0;
        int queuedValue = 0;
    };

    void OnSingletonAwake() override;
    void Setup();
    void DropQueued(RewardType kind);
    /// Null for what is no currency.
    Stock* StockOf(RewardType kind);

    float xVelocityMultiplier = 1;

    Stock coins;
    Stock crystals;
    Bounds floor;
};

#pragma once

#include "features/kit/TileSpawnController.h"

/// Banks spawns by chance on every move, and releases them one at a time with a random cooldown after each.
///
/// Cooldowns and delays are moves on a moves level and seconds on a timer level.
class CooldownTileSpawnController : public TileSpawnController {
public:
    static void Describe(TypeBuilder<CooldownTileSpawnController>& type);

    int minCooldown = 0;
    int maxCooldown = 6;
    /// Nothing is released before this has passed without a spawn.
    int movesSinceStartDelay = 5;
    /// After this, whatever is banked is released in spite of every restriction.
    int movesSinceStartDelayLimit = never;

protected:
    void OnStart() override;
    void OnFrame() override;

    /// `BankSpawn`, then `ReleaseSpawn`, unless the game is over.
    virtual void HandleOnNewMove();
    /// Runs the cooldown down by one, and may add a pending spawn.
    void BankSpawn();
    /// Queues one pending spawn if the board allows it.
    void ReleaseSpawn();
    /// A spawn is pending and the board allows it.
    bool IsSpawnDue() const { return queueCount > 0 && (CheckNecessities() || !CheckRestrictions()); }
    void CountMoveWithoutSpawn() { ++movesWithoutSpawnSinceStart; }
    void AddToImmediateSpawnList() override;

    bool CheckSpawnProbability() const;
    bool CheckNecessities() const;
    /// True means "do not spawn".
    bool CheckRestrictions() const;

private:
    std::optional<float> SinceStart() const;

    int queueCount = 0;
    float cooldown = 0;
    int movesWithoutSpawnSinceStart = 0;
    float timeWithoutSpawnSinceStart = 0;
};

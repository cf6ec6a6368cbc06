#pragma once

#include "features/kit/CooldownTileSpawnController.h"
#include "features/kit/DropTile.h"
#include "features/kit/DropperBehaviour.h"

/// A drop that grants lives as it leaves the board, once for each level.
class DropTileLife : public DropTile {
public:
    /// The save key of the record: a bit for each level, shared by levels 32 apart.
    static constexpr char prefsKey[] = "DropTileLife";

    static void Describe(TypeBuilder<DropTileLife>& type);
    static bool WasCollectedIn(int levelIndex);
    static void UpdatePrefsBitArray(int levelIndex);

    static inline Event<DropTileLife&> OnLifeSpawned;
    static inline Event<DropTileLife&> OnLifeDropped;

    void InitAfterAttachedToBoard() override;
    int ExitKinds() const override { return LifeDropper; }

private:
    void HandleOnDropTileDropped() override;

    int rewardAmount = 1;
};

/// Gives every column an exit for life drops, and feeds them in until this level's has been collected.
class DropperTileSpawnController : public CooldownTileSpawnController {
public:
    static bool PrefsBitArrayAllowsSpawning();

private:
    void OnWake() override;
    void HandleOnNewMove() override;
};

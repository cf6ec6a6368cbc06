#pragma once

#include "board/turn/NeighbourMatchesListener.h"

class ParticleSystem;

/// A spring in the rock that matches beside it build up, step by step, until it erupts up its column and settles again.
/// It never leaves the board.
class GeyserTile : public NormalTile {
public:
    /// How one row tunes a column of the eruption; −1 (or less, for the size and the delay) keeps the system's own.
    struct ParticleSystemCustomData {
        static void Describe(TypeBuilder<ParticleSystemCustomData>& type);

        float lifetime = -1;
        float speed = -1;
        /// Carried, not applied.
        float gravityMult = 1;
        float delay = -1;
        float startSizeMin = -1;
        float startSizeMax = -1;
    };

    static void Describe(TypeBuilder<GeyserTile>& type);

    /// As an eruption starts.
    static inline Event<GeyserTile&> OnGlobalGeyserBurst;
    // For subscribers; nothing raises these.
    static inline Event<GeyserTile&> OnGlobalGeyserMax;
    static inline Event<GeyserTile&> OnGlobalGeyserInit;
    static inline Event<GeyserTile&> OnGlobalGeyserHit;

    int HP() const { return currentHP; }
    /// The pressure; above `maxHP` it is ignored, so hits at full pressure are lost.
    void SetHP(int value);
    /// The step of pressure that it shows.
    int VirtualHP() const { return virtualHP; }
    bool IsBursting() const { return isBursting; }

    void RaiseOnGlobalGeyserBurst() { OnGlobalGeyserBurst.Raise(*this); }

    void InitComponent() override;
    void InitAfterAttachedToBoard() override;
    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    /// Sweeps and boosters reach it, and it shows no freeze.
    bool Freeze() override { return true; }
    /// Its goal goes by `OnGlobalGeyserBurst`.
    bool CountsForGoals() const override { return false; }

    /// The tiles up its column that an eruption destroys, nearest first.
    std::vector<Ref<NormalTile>> TilesToDestroy();
    static bool IsValidTileToDestroy(const Ref<NormalTile>& tile);

private:
    void OnWake() override;

    Routine ChangeGeyserState(int index);
    Routine BurnTiles();
    void DestroyEmptyFrostPieces();
    void UpdateParticleSystems();
    static void UpdateParticleSystemData(ParticleSystem& system, const ParticleSystemCustomData& customData);
    /// The tuning of the geyser's row for the table, or none when the table is too short for it.
    const ParticleSystemCustomData* RowData(const std::vector<ParticleSystemCustomData>& table) const;
    void RenewNeighborSubscription();
    void ClearNeighborSubscription();
    void HandleOnNeighborDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& sender, NormalTile& neighbor);

    Ref<ParticleSystem> idle1SteamParticles;
    Ref<ParticleSystem> idle2SteamParticles;
    Ref<ParticleSystem> steamBurstParticles;
    Ref<ParticleSystem> waterBurstParticles;
    /// By the number of cells above the geyser, less one.
    std::vector<ParticleSystemCustomData> customParticleSteam;
    std::vector<ParticleSystemCustomData> customParticleWater;
    /// The pool's look at each step of pressure, from rest.
    std::vector<AssetRef<Material>> pressureMaterials;
    int maxHP = 3;
    float buildUpSeconds = 0.8f;
    float eruptionSeconds = 0.7f;

    int currentHP = 0;
    int virtualHP = 0;
    bool changingStates = false;
    bool isBursting = false;
    Ref<NeighbourMatchesListener> neighbours;
    std::vector<Ref<NormalTile>> tilesToDestroy;
};

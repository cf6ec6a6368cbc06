#pragma once

#include <array>

#include "board/tiles/NormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"
#include "engine/base/NamedEnum.h"

class ClipPlayer;
class Collider;
class ParticleSystem;
class Renderer;

/// A side of a window, which is also the side of its cell that it faces.
NAMED_ENUM(TriggerSides, Top, Right, Bottom, Left, Count);

/// A frosted window that no match of its own clears. Matches beside a side, and lines and blasts that reach it, break
/// its sides; with its hit points gone it blows open, and its gust frosts the layered cells around it.
class WindowTile : public NormalTile {
public:
    static constexpr int numSides = 4;

    static void Describe(TypeBuilder<WindowTile>& type);

    static inline Event<WindowTile&> OnWindowTileInit;
    /// Once for each window, as it leaves.
    static inline Event<WindowTile&> OnWindowTileDestroy;
    /// A side broke, or the window starts to blow open.
    static inline Event<WindowTile&> OnWindowTileHit;
    /// One layer of frost, as it is added.
    static inline Event<WindowTile&> OnFrostCreate;
    static inline Event<WindowTile&> OnEffectStart;

    int HP() const { return currentHP; }
    /// Ignored once the window is out of hit points, or inactive; at 0 it blows open, or will once it has landed.
    void SetHP(int value);
    /// A line or a blast has come into the side's sensor.
    void HitWindowTile(TriggerSides side);
    /// What has reached a side already hits the window no more.
    bool HasBeenHitBy(const Collider& collider) const;
    void RecordHit(const Collider& collider);
    /// By the tile that fired the line.
    bool WasHitByLine(const NormalTile& line) const;
    void RecordLineHit(const NormalTile& line);
    bool IsActive() const { return isActive; }

    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    RuleEntry DefaultRuleEntry() const override { return {TileSpawnType::WindowTile, TileColorType::None}; }
    void InitAfterAttachedToBoard() override;
    void RaiseEventTileMovingChanged() override;
    /// A hit costs a hit point and breaks a side; the window itself never goes this way.
    bool PreDestroy() override;
    /// Whatever it is asked, it goes without its destroy effect.
    void TileDestroy(bool useEffect) override;
    /// Lines and blasts take it only when it has no hit points left; they reach it through its sides.
    bool Freeze() override { return !IsDestroying() && currentHP == 0; }
    /// Its leaving is counted by no tile goal.
    bool CountsForGoals() const override { return false; }

protected:
    void OnWake() override;

private:
    void OnNeighborTileDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& tile);
    TriggerSides SideOf(const Match3BoardPiece& neighbour);
    void DisableSide(TriggerSides side);
    void RaiseOnWindowTileHit();
    Routine Shake();
    Routine DefrostBurst();
    void EmitFrostBurst(const Ref<SceneObject>& burst, Vec3 position) const;
    void PreStartDestroyEffect();
    Routine HoldBoardUntilGone();
    Routine StartDestroyEffect();
    Routine Gust();
    void SetPartActive(int index, bool active) const;
    void HandleOnEndGamePending();
    void DeactivateWindowTile();
    void HandleOnAcceptOffer();

    int maxHP = 2;
    int currentHP = 0;
    /// A layered cell takes frost from the gust only while it has fewer layers.
    int maxNumLayers = 3;
    bool isActive = true;
    std::array<bool, numSides> allowHit{};
    /// By side.
    std::vector<Ref<Collider>> hitSensors;
    int hitDirection = -1;
    bool isCreating = false;
    bool waitForDestroy = false;
    bool effectStarted = false;
    bool destructionEventSent = false;
    std::vector<Ref<Collider>> prevHitColliders;
    std::vector<Ref<NormalTile>> prevHitEffects;

    Ref<ClipPlayer> animationComp;
    /// By side as it breaks, then the blowing open.
    std::vector<std::string> animationsOnHit;
    /// The broken sides by side, then the half-open, the closed and the open shutters.
    std::vector<Ref<Renderer>> windowParts;
    int closedWindows = 5;
    int semiOpenWindows = 4;
    int openWindows = 6;
    Ref<ParticleSystem> windEffect;
    Ref<ParticleSystem> meltEffect;

    float shakeAmplitude = 0.5f;
    float shakePeriod = 0.1f;
    float deltaShake = 0.2f;
    float shakeDuration = 0.3f;
    float scaleDownDuration = 0.2f;
    float spawnFrostDelay = 0.05f;
    Ref<SceneObject> spawnFrostEffect;
    int minNumParticles = 5;
    int maxNumParticles = 10;
    Ref<SceneObject> frostDetectorPrefab;
    CellList targetPieces;

    Ref<NeighbourMatchesListener> neighbours;
};

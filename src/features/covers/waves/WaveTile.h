#pragma once

#include "board/turn/NeighbourMatchesListener.h"
#include "features/covers/waves/WaveTileSides.h"
#include "features/kit/TileAnswers.h"

/// A sailboat that falls and is swapped like a gem, and sets off across the board when it is hit or matched beside.
class WaveTile : public NormalTile, public SweptTile, public AimingTile {
public:
    static void Describe(TypeBuilder<WaveTile>& type);

    static inline Event<WaveTile&> OnWaveTileHit;
    static inline Event<WaveTile&> OnWaveTileEffectStart;
    /// Raised by the wave as it starts to roll, when its tile has usually gone.
    static inline Event<Ref<WaveTile>> OnWaveTileMoveStart;

    int HP() const { return currentHP; }
    /// At 0 it launches its wave, and takes no more hits.
    void SetHP(int value);
    void SetOrthogonalHitDirection(LineDirection orthogonalDirection, BoardCoord effectOrigin);
    void SetOffAcross(int orthogonalDirection, BoardCoord effectOrigin) override {
        SetOrthogonalHitDirection(static_cast<LineDirection>(orthogonalDirection), effectOrigin);
    }
    void StopAimingAtBlockers() override { goForBlocker = false; }
    /// Takes the hit of a line of that direction once it has come to rest.
    void WaitMoving(LineDirection orthogonalDirection) { StartRoutine(WaitForStopMoving(orthogonalDirection)); }

    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void OnLineHit(LineDirection direction, BoardCoord origin) override {
        SetOrthogonalHitDirection(direction, origin);
    }
    bool Freeze() override { return !IsDestroying(); }
    bool PreDestroy() override;
    void TileDestroy(bool /*useEffect*/) override { SetHP(currentHP - 1); }
    void RaiseEventTileMovingChanged() override;
    void RaiseEventSwitchSuccess(NormalTile& neighborTile) override;

    /// Hit by a line, it aims at what is in the way, or else at what the goals want.
    bool goForBlocker = true;

private:
    using IsTarget = bool (*)(const NormalTile&);

    void OnWake() override;
    void RenewNeighborSubscription();
    void OnNeighborDestroyed(NeighbourMatchesListener& listener, Match3BoardPiece& sender, NormalTile& neighbor);
    Routine WaitForStopMoving(LineDirection orthogonalDirection);
    Routine LaunchOnceOnBoard();
    void StartEffect();

    void AdjustHitDirection();
    WaveTileSides AimedDirection() const;
    /// The side to be hit from in order to roll at the most of them; `None` if no line has one.
    WaveTileSides DirectionWithMostTargets(IsTarget isTarget) const;
    WaveTileSides RandomDirection() const;
    WaveTileSides RandomHorizontalDirection() const;

    int maxHP = 1;
    Ref<SceneObject> waveTemplate;
    /// In percent.
    int followTargetProbability = 70;

    int currentHP = 0;
    WaveTileSides hitDirection = WaveTileSides::None;
    Ref<NeighbourMatchesListener> neighbours;
};

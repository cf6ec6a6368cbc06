#pragma once

#include "engine/tween/Ease.h"
#include "features/kit/BlockerTile.h"
#include "features/kit/TileFootprint.h"

class Animator;
class RainEffect;

/// A tile two cells wide that drifts a cell along its row after each move, and rains when it is hit or matched beside.
///
/// Both cells hold it and are blocked by it; its own cell is the left one.
class CloudTile : public BlockerTile {
public:
    static void Describe(TypeBuilder<CloudTile>& type);

    static inline Event<CloudTile&> OnCloudMove;
    static inline Event<CloudTile&> OnCloudRain;

    TileMoveDirection Direction() const { return direction; }
    void ChangeDirection(TileMoveDirection value) { direction = value; }
    float GetRainLength() const;

    void InitAfterAttachedToBoard() override;
    bool HasPendingAction() const override { return movesAccum > 0; }
    bool PreDestroy() override;
    void TileDestroy(bool /*useEffect*/) override { StartRoutine(TriggerRainEffectCoroutine()); }

    /// The rain clears this as it ends.
    bool isRaining = false;
    /// Set from a rain's start until the board next settles: the matches that a rain sets off beside its own cloud
    /// would otherwise make it rain again and again, and the turn would never end.
    bool hasRainedThisTurn = false;

private:
    void OnWake() override;
    void OnDestroy() override;
    void RenewNeighborSubscription() override;
    void CreateAdditionalTiles();

    Routine TriggerRainEffectCoroutine();
    Ref<RainEffect> SpawnEffect();

    void HandleOnNewMove() { ++movesAccum; }
    Routine MoveCloud();
    /// Answers whether to move now; it may turn the cloud either way.
    bool UpdateCloudMoveDirection();
    Ref<Match3BoardPiece> CellAt(int columnsToTheRight) const;
    Ref<Match3BoardPiece> CellAhead() const;
    Routine Drift();
    void BlowGust();
    void TradeCells(Match3BoardPiece& destination, const Ref<NormalTile>& swapped);

    Ref<SceneObject> prefabRainingEffect;
    Ref<Animator> animatorCloud;
    Ref<SceneObject> prefabWindGust;
    float movementDuration = 0.4f;
    float windGustDelay = 0.25f;
    Ease easeType = Ease::InOutSine;

    TileMoveDirection direction = TileMoveDirection::Left;
    /// Moves spent since it last tried to move.
    int movesAccum = 0;
    bool isTryingToMoveCloud = false;
    TileFootprint footprint{{{0, 0}, {0, 1}}};
};

#pragma once

#include <array>

#include "board/turn/NeighbourMatchesListener.h"
#include "features/kit/OrthogonalTileSides.h"
#include "features/kit/PusherTileEvents.h"
#include "features/kit/TileAnswers.h"
#include "features/objects/pusher/PusherTileDirectionChooser.h"

class Animator;
class ParticleSystem;
class PusherTileAnimator;
class PusherTileController;

/// A steam pusher fixed on its cell. A match beside it, or any hit, makes it fire a jet to one side, which destroys
/// the gems it meets, hits each feature tile once and carries the tiles that can be moved up to five cells on. It is
/// never destroyed.
class PusherTile : public NormalTile, public SweptTile, public PusherTileEvents {
public:
    static void Describe(TypeBuilder<PusherTile>& type);

    /// Every special tile on the board, kept by the first pusher that wakes.
    static inline std::unique_ptr<TileList> specialTilesOnBoard;

    /// The single way in to a push.
    void TakeDamage();
    /// The axis of the effect that is about to hit it: 0 across, 1 up and down, 2 by the origin's column.
    void SetOrthogonalPushDirection(int orthogonalDirection, BoardCoord effectOrigin);
    void SetOffAcross(int orthogonalDirection, BoardCoord effectOrigin) override {
        SetOrthogonalPushDirection(orthogonalDirection, effectOrigin);
    }
    OrthogonalTileSides PushDirection() const { return pushDirection; }
    /// Ignored while it pushes.
    void SetPushDirection(OrthogonalTileSides value);
    bool CanPush() const { return canPush; }
    bool IsPushing() const;

    /// Four cells along the jet.
    float EffectLength() const;
    /// For a direction that is no side, a side drawn at random at each call.
    Vec3 PushDirectionVec3() const;
    Vec3 PushRotationVec3() const;
    float EffectDuration() const { return effectDuration; }
    float EffectSpeedFactor() const { return effectSpeedFactor; }
    const Ref<SceneObject>& TriggerTransform() const { return triggerTransform; }
    PusherTileController& Controller() const { return *pusherTileController; }
    const Ref<ParticleSystem>& SteamParticles() const { return steamParticles; }

    // The board as the jet sees it.

    /// The cell so many steps ahead; none off the board.
    Ref<Match3BoardPiece> GetXPieceFromPusher(int steps) const;
    Ref<Match3BoardPiece> GetNextPieceInPushDirection(const Ref<Match3BoardPiece>& cell) const;
    static Ref<Match3BoardPiece> GetHoveredBoardPiece(const Match3Tile& tile);
    static Ref<Match3BoardPiece> GetHoveredBoardPiece(Vec3 position);
    /// The jet's volume has passed the board's edge on its side.
    bool HasPusherHitEdge() const;
    /// To just beyond the board's edge.
    int DistanceInPiecesFromPusher() const;
    int DistanceInPiecesFromPusher(const Ref<Match3BoardPiece>& cell) const;
    int DistanceInPiecesFromPusher(const Ref<NormalTile>& tile) const;
    float DistanceInMetersFromPusher(const Match3Tile& tile) const;
    float DistanceInMetersFromPusher(const Match3BoardPiece& cell) const;
    bool IsBoardPositionMarkedAsUndestroyable(const Ref<Match3BoardPiece>& cell) const;
    void MarkBoardPositionAsUndestroyable(const Ref<Match3BoardPiece>& cell);
    bool WasHitInThisPush(const NormalTile& tile) const;

    // The jet's volume reports these.
    void OnTileHitByPusher(NormalTile& tile);
    void OnBoardPieceHitByPusher(Match3BoardPiece& cell);

    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    /// It pushes instead of breaking.
    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    /// Lines and blasts reach it; it shows no ice.
    bool Freeze() override { return true; }
    /// A line clearing its row sends it up or down; one clearing its column, sideways.
    void OnLineHit(LineDirection direction, BoardCoord origin) override;
    bool CountsForGoals() const override { return false; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    friend class PusherTileController;

    void OnTileAttached(NormalTile& tile);
    void OnTileGone(NormalTile& tile);
    void OnNeighborDestroyed(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& neighbour);
    void OnGameEnded(const std::string& /*eventName*/) { canPush = false; }
    void OnPostStableBoard();
    void OnAcceptOffer();
    void SetSteamLifetime();
    const PusherTileDirectionChooser& DirectionChooser() const { return pusherTileDirectionController; }

    Ref<NeighbourMatchesListener> neighbourListener;
    bool canPush = true;
    OrthogonalTileSides pushDirection = OrthogonalTileSides::None;
    std::array<Vec3, 4> pushDirectionVec3Array{Vec3{0, 1, 0}, Vec3{1, 0, 0}, Vec3{0, -1, 0}, Vec3{-1, 0, 0}};
    std::array<Vec3, 4> pushRotationVec3Array{Vec3{0, 0, 90}, Vec3{0, 0, 1}, Vec3{0, 0, 270}, Vec3{0, 0, 180}};
    CellList hitLockedBoardPieces;
    TileList destroyedTiles;
    bool isTrackingSpecialTiles = false;
    Ref<SceneObject> triggerTransform;
    Ref<Animator> pusherAnimator;
    Ref<SceneObject> steamTransform;
    Ref<ParticleSystem> steamParticles;
    float effectSpeedFactor = 1.7f;
    float effectDuration = 1.6f;
    Ref<PusherTileAnimator> pusherTileAnimator;
    Ref<PusherTileController> pusherTileController;
    PusherTileDirectionChooser pusherTileDirectionController;
};

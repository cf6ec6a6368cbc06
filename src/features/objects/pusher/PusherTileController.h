#pragma once

#include "features/kit/OrthogonalTileSides.h"
#include "features/kit/TileCarrier.h"

class PusherTile;
class PusherTileAnimator;

/// The rules of one pusher's jet and the task that runs it: the jet grows for its time, the tiles it takes along move
/// with it, and then they land and the board is let go.
class PusherTileController : public TileCarrier {
public:
    void Init(PusherTile& owner);

    /// The push: started by the pusher's `TakeDamage`, whose first step takes the board's unstable lock at once.
    Routine UpdatePushEffectTask();
    void StartPusherTileEffect();
    bool IsPushing() const { return pushCount > 0; }
    int PushCount() const { return pushCount; }
    double ExpandWindStartTime() const { return expandWindStartTime; }

    bool IsPushable(const Ref<NormalTile>& tile) const override;
    bool IsLandable(const Ref<Match3BoardPiece>& cell, int pushedTileIndex, bool isNextBoardPiece) const;
    bool IsLandableFor(const Ref<Match3BoardPiece>& cell, int index, bool isNextBoardPiece) const override {
        return IsLandable(cell, index, isNextBoardPiece);
    }
    /// A special tile lies just ahead of the carried tile, on the cell it is moving into.
    bool HasPushedTileAheadOnSamePiece(int index, float offset) const;
    bool IsBarrier(const AbstractTile& tile) const override { return tile.HasTag(TilesInteractionTag::PusherStopper); }
    /// A carried tile that lies over another cell than its own, in a build that debugs gravity; never so here.
    bool IsTileTooFarFromBoardPiece(const Match3BoardPiece& cell, int index) const;

    Ref<Match3BoardPiece> PieceAhead(int steps) const override;
    int DistanceInPieces(const Ref<Match3BoardPiece>& cell) const override;
    Vec3 CarryDirection() const override { return pushDirectionForPushedTiles; }
    Vec3 PathOrigin() const override;

    Ref<PusherTile> owner;

protected:
    TilesInteractionTag PushedTag() const override { return TilesInteractionTag::PusherPushed; }

private:
    Ref<PusherTileAnimator> pusherTileAnimator;
    Ref<SceneObject> triggerTransform;
    Vec3 pushDirectionForPushedTiles{0};
    int pushCount = 0;
};

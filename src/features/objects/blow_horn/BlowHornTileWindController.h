#pragma once

#include "features/kit/TileCarrier.h"

class BlowHornTile;
class BlowHornTileAnimator;
class BlowHornTileOrientationController;

/// The rules of one horn's blow and its two tasks: the wind that plays from the end cell, and the snowball that rolls
/// out behind it with the volume that breaks, hits and carries.
class BlowHornTileWindController : public TileCarrier {
public:
    void Init(BlowHornTile& owner);

    /// The wind at once, and the snowball a moment later; each takes the board's unstable lock while it runs.
    void StartBlowHornEffect();
    Routine UpdateWindTask();
    Routine UpdateSnowballTask();
    bool IsBlowing() const { return blowCount > 0; }
    int BlowCount() const { return blowCount; }
    /// The snowball is still rolling: carried tiles are given back when it stops.
    bool IsCarrying() const { return isCarrying; }
    double ExpandWindStartTime() const { return expandWindStartTime; }
    /// How far from the end cell the barrier stood, in cells.
    int HitTileCount() const { return hitTileCount; }

    bool IsPushable(const Ref<NormalTile>& tile) const override { return TileCarrier::IsPushable(tile); }
    bool IsLandable(const Ref<Match3BoardPiece>& cell, int pushedTileIndex) const;
    bool IsLandableFor(const Ref<Match3BoardPiece>& cell, int index, bool /*isNextBoardPiece*/) const override {
        return IsLandable(cell, index);
    }
    bool IsBarrier(const AbstractTile& tile) const override {
        return tile.HasTag(TilesInteractionTag::BlowHornWindStopper);
    }
    /// Stops the snowball at a barrier, or at the board's edge when there is no tile.
    void StopInBarrier(const Ref<NormalTile>& tile);

    Ref<Match3BoardPiece> PieceAhead(int steps) const override;
    int DistanceInPieces(const Ref<Match3BoardPiece>& cell) const override;
    Vec3 CarryDirection() const override;
    Vec3 PathOrigin() const override;

    Ref<BlowHornTile> owner;

protected:
    TilesInteractionTag PushedTag() const override { return TilesInteractionTag::BlowHornWindPushed; }

private:
    const BlowHornTileOrientationController& Orientation() const;
    float FrameOffset() const;

    Ref<BlowHornTileAnimator> blowHornAnimator;
    int blowCount = 0;
    int hitTileCount = 0;
    bool isCarrying = false;
};

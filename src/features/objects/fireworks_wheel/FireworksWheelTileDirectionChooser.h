#pragma once

#include <functional>

#include "board/tiles/NormalTile.h"
#include "features/kit/OrthogonalTileSides.h"

/// Picks the side a wheel at rest is hit from, so that it rolls towards the most it can destroy.
class FireworksWheelTileDirectionChooser {
public:
    using TargetTest = std::function<bool(const Ref<NormalTile>& target, const AbstractTile& source)>;
    using StopperTest = std::function<bool(const Ref<Match3BoardPiece>& cell)>;

    /// A side is kept; none becomes the side away from the line with most targets, or a random one.
    OrthogonalTileSides AdjustHitDirection(const AbstractTile& sourceTile, OrthogonalTileSides hitDirection) const;
    /// The side opposite the line from the source's cell with the most targets before a stopper; none if none has any.
    OrthogonalTileSides DirectionWithMostTargets(const AbstractTile& sourceTile, const TargetTest& isTarget,
                                                 const StopperTest& isStopper) const;
    static OrthogonalTileSides GetRandomDirection(OrthogonalTileSides side);
    static OrthogonalTileSides GetOppositedDirection(OrthogonalTileSides side);
    /// 1 for the vertical sides, 0 for the horizontal ones.
    static int GetOrthogonalHitDirection(OrthogonalTileSides side);

    static bool IsEmptyBoardPiece(const Ref<Match3BoardPiece>& cell);
    static bool IsBlockerBoardPiece(const Ref<Match3BoardPiece>& cell);
    static bool IsOfSameColor(const Ref<NormalTile>& tile, const AbstractTile& source);
    /// Lacks the tag of an ordinary tile.
    static bool IsBlockerTile(const Ref<NormalTile>& tile);
    static bool IsDestroyableColoredTile(const Ref<NormalTile>& tile);
    static bool CanBeTile(const Ref<NormalTile>& /*tile*/) { return true; }
};

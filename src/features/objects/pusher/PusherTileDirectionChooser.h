#pragma once

#include <functional>

#include "board/grid/Match3BoardPiece.h"
#include "features/kit/OrthogonalTileSides.h"

class PusherTile;

/// Chooses the side a pusher fires to: the side it was hit from if there is room ahead, else the side along the hit's
/// axis with the most to push, to break, or just cells.
class PusherTileDirectionChooser {
public:
    using TargetTest = std::function<bool(const Ref<NormalTile>& target, const PusherTile& source)>;
    using StopTest = std::function<bool(const Ref<Match3BoardPiece>& target, const Ref<Match3BoardPiece>& source,
                                        OrthogonalTileSides targetedDirection)>;

    OrthogonalTileSides FindBestHitDirection(const PusherTile& sourceTile, OrthogonalTileSides pushDirection) const;
    OrthogonalTileSides DirectionWithMostTargets(const PusherTile& sourceTile, OrthogonalTileSides targetedDirection,
                                                 const TargetTest& isTarget, const StopTest& isStop,
                                                 bool randomBetweenCandidates) const;
    /// How many cells of one side's walk hold a target.
    int GetScore(int dirIndex, const Ref<Match3BoardPiece>& cell, const PusherTile& sourceTile,
                 OrthogonalTileSides targetedDirection, const TargetTest& isTarget, const StopTest& isStop) const;

    /// Stops a walk more than four cells out, or off the axis.
    static bool IsFarBoardPiece(const Ref<Match3BoardPiece>& target, const Ref<Match3BoardPiece>& source,
                                OrthogonalTileSides targetedDirection);
    static bool IsPushable(const Ref<NormalTile>& target, const PusherTile& source);
    static bool IsBlockerTile(const Ref<NormalTile>& target, const PusherTile& source);
    static bool CanBeTile(const Ref<NormalTile>& target, const PusherTile& source);

    /// An axis resolved into one of its two sides at random, `None` into any side; a side stays.
    static OrthogonalTileSides GetRandomDirection(OrthogonalTileSides direction);
    static OrthogonalTileSides GetOppositedDirection(OrthogonalTileSides side);
    static int GetOrthogonalHitDirection(OrthogonalTileSides side);
    static bool IsGoingOutsideTheBoard(const NormalTile& tile, OrthogonalTileSides side);
};

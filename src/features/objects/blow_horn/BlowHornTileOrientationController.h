#pragma once

#include "board/grid/Match3BoardPiece.h"
#include "features/objects/blow_horn/HornOrientations.h"

class BlowHornTile;
class SweptTile;

/// A horn's geometry: its three cells, the way its wind blows, and the board as seen from its end cell.
class BlowHornTileOrientationController {
public:
    BlowHornTileOrientationController() = default;
    explicit BlowHornTileOrientationController(BlowHornTile& owner);

    /// From the attach cell; none off the board.
    void SetMiddleBoardPiece();
    void SetBottomBoardPiece();
    /// Board-local, one unit long.
    Vec3 WindDirection() const;
    /// 0 for a wind across the board, 1 for one up or down, as pushers and sailboats take it.
    int OrthogonalHitDirection() const;
    /// The middle and end cells' places from the attach cell.
    static BoardCoord MiddleOffset(HornOrientations orientation);
    static BoardCoord EndOffset(HornOrientations orientation);

    /// So many steps from the end cell along the wind; none off the board.
    Ref<Match3BoardPiece> GetXPieceFromHornEnd(int steps) const;
    Ref<Match3BoardPiece> GetNextPieceInWindDirection(const Ref<Match3BoardPiece>& cell) const;
    int DistanceInPiecesFromHorn(const Ref<Match3BoardPiece>& cell) const;
    /// From the end cell to just beyond the board's edge.
    int DistanceInPiecesFromHorn() const;
    int DistanceInPiecesFromHorn(const Ref<NormalTile>& tile) const;
    float DistanceInMetersFromHorn(const Match3Tile& tile) const;
    /// The snowball has rolled past the board's edge.
    bool HasWindHitEdge() const;
    void SetPusherDirection(SweptTile& pusher) const;
    void SetSailboatDirection(SweptTile& wave) const;

    Ref<BlowHornTile> owner;
    Ref<SceneObject> snowballTransform;
    HornOrientations hornOrientation = HornOrientations::TopRight;
};

/*
 * Answers where a horn's cells are and what lies along its wind, all from one table of row and
 * column steps picked by orientation. The orientation and the snowball are copied when the object
 * is built, so the horn must have both by then. The middle and end cells are worked out from the
 * horn's attach cell and written into the horn itself; the queries then measure from that end
 * cell, so it has to be set first. Distances count along the wind's axis and ignore any sideways
 * gap.
 */
#include "features/objects/blow_horn/BlowHornTileOrientationController.h"

#include "board/grid/BoardData.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/kit/BoardArea.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileCarrier.h"
#include "features/objects/blow_horn/BlowHornTile.h"

namespace {

/// By orientation: the middle cell, the end cell, and the wind, as a row and column step.
struct HornShape {
    // Middle and end are both counted from the attach cell, and rows grow downwards. For TopRight,
    // an attach cell at row 2, column 3 gives the middle at (3, 3), the end at (3, 4) and a first
    // wind cell at (3, 5).
    BoardCoord middle;
    BoardCoord end;
    BoardCoord wind;
};

// The rows of the table must stand in the order of the HornOrientations values, since the value is
// the index.
const HornShape& ShapeOf(HornOrientations orientation) {
    static const std::array<HornShape, 9> shapes{{
        {{1, 0}, {1, 1}, {0, 1}},      // TopRight
        {{1, 0}, {1, -1}, {0, -1}},    // TopLeft
        {{0, -1}, {1, -1}, {1, 0}},    // RightBottom
        {{0, -1}, {-1, -1}, {-1, 0}},  // RightTop
        {{-1, 0}, {-1, -1}, {0, -1}},  // BottomLeft
        {{-1, 0}, {-1, 1}, {0, 1}},    // BottomRight
        {{0, 1}, {-1, 1}, {-1, 0}},    // LeftTop
        {{0, 1}, {1, 1}, {1, 0}},      // LeftBottom
        {{0, 1}, {-1, 1}, {-1, 0}},    // anything else
    }};
    // A value past the table takes the last row, and so does a negative one, which turns into a
    // huge size_t.
    return shapes.at(std::min(static_cast<size_t>(orientation), shapes.size() - 1));
}

const BoardData& OrientationBoard() { return Match3BoardGameLogic::Instance()->Board(); }

}  // namespace

// A later change of the horn's orientation or snowball is not seen here; the controller has to be
// built anew for it.
BlowHornTileOrientationController::BlowHornTileOrientationController(BlowHornTile& horn)
    : owner(horn), snowballTransform(horn.SnowballTransform()), hornOrientation(horn.HornOrientation()) {}

BoardCoord BlowHornTileOrientationController::MiddleOffset(HornOrientations orientation) {
    return ShapeOf(orientation).middle;
}

BoardCoord BlowHornTileOrientationController::EndOffset(HornOrientations orientation) {
    return ShapeOf(orientation).end;
}

// Needs the attach cell. The bounds are tested before the lookup: on a board of 9 rows, TopRight
// attached in row 8 asks for row 9 and gets no middle cell.
void BlowHornTileOrientationController::SetMiddleBoardPiece() {
    const BoardCoord place = owner->topBoardPiece->BoardPosition() + MiddleOffset(hornOrientation);
    owner->middleBoardPiece = BoardArea(OrientationBoard()).Contains(place) ? OrientationBoard().Find(place) : nullptr;
}

void BlowHornTileOrientationController::SetBottomBoardPiece() {
    const BoardCoord place = owner->topBoardPiece->BoardPosition() + EndOffset(hornOrientation);
    owner->bottomBoardPiece = BoardArea(OrientationBoard()).Contains(place) ? OrientationBoard().Find(place) : nullptr;
}

Vec3 BlowHornTileOrientationController::WindDirection() const {
    const BoardCoord wind = ShapeOf(hornOrientation).wind;
    // Columns map straight to x, but the row is negated, as rows count down while y goes up: a
    // wind of one row down becomes (0, -1, 0).
    return {static_cast<float>(wind.col), static_cast<float>(-wind.row), 0};
}

// The comparison turns into 0 or 1. The sense is lost: left and right both give 0.
int BlowHornTileOrientationController::OrthogonalHitDirection() const { return ShapeOf(hornOrientation).wind.row != 0; }

// Zero steps give the end cell itself. With the end at (3, 4) and a wind to the right, 2 steps
// give (3, 6).
Ref<Match3BoardPiece> BlowHornTileOrientationController::GetXPieceFromHornEnd(int steps) const {
    const Ref<Match3BoardPiece>& end = owner->EndBoardPiece();
    if (!end) return {};
    const BoardCoord wind = ShapeOf(hornOrientation).wind;
    const BoardCoord place = end->BoardPosition() + BoardCoord{wind.row * steps, wind.col * steps};
    if (!BoardArea(OrientationBoard()).Contains(place)) return {};
    return OrientationBoard().Find(place);
}

Ref<Match3BoardPiece> BlowHornTileOrientationController::GetNextPieceInWindDirection(
    const Ref<Match3BoardPiece>& cell) const {
    if (!cell) {
        Log::Warning("[BlowHornTileOrientationController] GetNextPieceInWindDirection: boardPiece is null");
        return {};
    }
    const BoardCoord place = cell->BoardPosition() + ShapeOf(hornOrientation).wind;
    if (!BoardArea(OrientationBoard()).Contains(place)) return {};
    return OrientationBoard().Find(place);
}

// A missing cell is logged and counted as farthestLanding. Otherwise the gap is absolute, so a
// cell behind the end cell counts like one in front: from (3, 4) with a wind to the right, (3, 7)
// and (3, 1) are both 3 away.
int BlowHornTileOrientationController::DistanceInPiecesFromHorn(const Ref<Match3BoardPiece>& cell) const {
    const Ref<Match3BoardPiece>& end = owner->EndBoardPiece();
    if (!cell || !end) {
        Log::Warning("[BlowHornTileOrientationController] DistanceInPiecesFromHorn: boardPiece is null");
        return TileCarrier::farthestLanding;
    }
    const BoardCoord gap = cell->BoardPosition() - end->BoardPosition();
    return ShapeOf(hornOrientation).wind.row != 0 ? std::abs(gap.row) : std::abs(gap.col);
}

// Counts one step more than the cells that are left. With 9 columns and the end in column 4, a
// wind to the right gives 9 - 4 = 5: four cells, then the first place outside. The end cell must
// exist.
int BlowHornTileOrientationController::DistanceInPiecesFromHorn() const {
    const BoardArea area(OrientationBoard());
    const BoardCoord at = owner->EndBoardPiece()->BoardPosition();
    const BoardCoord wind = ShapeOf(hornOrientation).wind;
    if (wind.col < 0) return at.col + 1;
    if (wind.col > 0) return area.NumColumns() - at.col;
    if (wind.row > 0) return area.NumRows() - at.row;
    return at.row + 1;
}

int BlowHornTileOrientationController::DistanceInPiecesFromHorn(const Ref<NormalTile>& tile) const {
    // No tile stands for the board's edge, which is how the wind controller reports a ball that
    // rolled out.
    if (!tile) return DistanceInPiecesFromHorn();
    // A tile that is off its cell is passed on as a missing cell, and so gets the logged fallback.
    return DistanceInPiecesFromHorn(tile->IsOnItsCell() ? tile->BoardPiece() : Ref<Match3BoardPiece>{});
}

// Measures the tile's real place and not its cell, so it also fits a tile between two cells. The
// end cell must exist.
float BlowHornTileOrientationController::DistanceInMetersFromHorn(const Match3Tile& tile) const {
    const Vec3 gap = tile.LocalPosition() - owner->EndBoardPiece()->LocalPosition();
    return std::abs(ShapeOf(hornOrientation).wind.row != 0 ? gap.y : gap.x);
}

// Compares world places with the corner cells, half a cell further out, on the wind's axis alone.
// Without a snowball the answer stays false, and the blow ends by time.
bool BlowHornTileOrientationController::HasWindHitEdge() const {
    if (!snowballTransform) return false;
    const BoardArea area(OrientationBoard());
    const Vec3 ball = snowballTransform->Position();
    const Vec3 topLeft = OrientationBoard().At({0, 0}).WorldPosition();
    const Vec3 bottomRight = OrientationBoard().At({area.LastRow(), area.LastColumn()}).WorldPosition();
    const BoardCoord wind = ShapeOf(hornOrientation).wind;
    if (wind.col < 0) return ball.x < topLeft.x - Match3BoardRenderer::halfHorizTileDistance;
    if (wind.col > 0) return ball.x > bottomRight.x + Match3BoardRenderer::halfHorizTileDistance;
    if (wind.row > 0) return ball.y < bottomRight.y - Match3BoardRenderer::halfVertTileDistance;
    return ball.y > topLeft.y + Match3BoardRenderer::halfVertTileDistance;
}

void BlowHornTileOrientationController::SetPusherDirection(SweptTile& pusher) const {
    pusher.SetOffAcross(OrthogonalHitDirection(), {});
}

void BlowHornTileOrientationController::SetSailboatDirection(SweptTile& wave) const {
    wave.SetOffAcross(OrthogonalHitDirection(), {});
}

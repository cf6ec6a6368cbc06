/*
 * Moves one tile down the board, cell by cell, with `Step` called until it returns true. A step
 * first settles any wait for a busy diagonal cell, then tries the cell below and, once the tile
 * has reached its own cell, the two diagonals. A chosen cell is taken over before the tile gets
 * there, so its position lags behind the grid. With nowhere to go, the tile moves on towards its
 * own cell and lands. `awaitedPiece` carries a wait from one step to the next.
 */
#include "board/tiles/TileFall.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct Slope {
    LinkType link;
    /// The neighbour above that link, which has the first claim to fill it.
    LinkType side;
};

constexpr std::array slopes{Slope{LinkType::BottomLeft, LinkType::Left}, Slope{LinkType::BottomRight, LinkType::Right}};

bool IsUsable(const Ref<Match3BoardPiece>& link) { return link && !link->IsBlocked(); }

bool HoldsMovingTile(const Match3BoardPiece& cell) { return cell.Tile() && cell.Tile()->IsMoving(); }

/// A tile at rest slides only past a cell that nothing can reach; one in motion also past a cell that is cut off above.
bool IsSlopeOpen(const Match3BoardPiece& cell, Slope slope, bool isFalling) {
    const Ref<Match3BoardPiece>& link = cell.GetLink(slope.link);
    if (!IsUsable(link) || link->IsTileSpawner()) return false;
    const Ref<Match3BoardPiece>& side = cell.GetNeighbor(slope.side);
    return !IsUsable(side) || side->IsOrphan() || (isFalling && side->IsTemporaryOrphan());
}

}  // namespace

bool TileFall::ShouldStart(const NormalTile& tile) {
    const Match3BoardPiece& cell = *tile.BoardPiece();
    if (tile.IsMoving() || cell.LockCount() > 0) return false;
    // Says nothing about blocked cells: the straight case adds `IsUsable` itself, and the slopes
    // get it through `IsSlopeOpen`.
    const auto isVacant = [&](LinkType link) { return cell.GetLink(link) && !cell.GetLink(link)->HasTile(); };
    const auto canSlide = [&](Slope slope) { return isVacant(slope.link) && IsSlopeOpen(cell, slope, false); };
    return (isVacant(LinkType::Bottom) && IsUsable(cell.BottomLink())) || std::ranges::any_of(slopes, canSlide) ||
           !tile.HasReachedBoardPieceArea();
}

TileFall::TileFall(NormalTile& tile) : tile(tile), startingPiece(tile.BoardPiece()) {
    tile.SetIsMoving(true);
    // Added, not assigned, so speed the tile already has is kept; after a normal landing it is 0
    // and the fall starts at `initialVel`.
    tile.moveVel += tile.initialVel;
    tile.RaiseEventTileStartedActiveGravity();
}

bool TileFall::Step() {
    // Whoever paused the fall may have cleared the mark.
    tile.SetIsMoving(true);
    Match3BoardPiece& curPiece = *tile.BoardPiece();
    tile.fallDestination = curPiece.LocalPosition();

    Ref<Match3BoardPiece> nextPiece;
    if (awaitedPiece) {
        if (KeepWaiting()) return false;
        nextPiece = EndWait();
    }
    // A tile that has lost its cell to another must not take a new one.
    if (!nextPiece && curPiece.LockCount() == 0 && tile.IsOnItsCell()) {
        const bool reached = tile.HasReachedBoardPieceArea();
        nextPiece = ChooseStraightStep(curPiece, reached);
        if (!nextPiece && reached) nextPiece = ChooseDiagonalStep(curPiece);
        // `ChooseDiagonalStep` may just have begun a wait, and this step then counts as its first.
        if (awaitedPiece && KeepWaiting()) return false;
    }

    if (!nextPiece) return tile.UpdateTilePhysics() && Land(curPiece);
    tile.fallDestination = nextPiece->LocalPosition();
    curPiece.MoveTileTo(*nextPiece);
    curPiece.UpdateOrphanState();
    // The result is ignored on purpose: even on arrival, the next step looks for a further cell
    // before the tile may land.
    tile.UpdateTilePhysics();
    return false;
}

Ref<Match3BoardPiece> TileFall::ChooseStraightStep(const Match3BoardPiece& curPiece, bool reached) {
    const Ref<Match3BoardPiece>& below = curPiece.BottomLink();
    // After a diagonal step the tile must reach its cell before it drops straight, or it would cut
    // the corner.
    if (!IsUsable(below) || (tileMovedDiagonally && !reached)) return {};
    if (!below->HasTile()) {
        tileMovedDiagonally = false;
        return below;
    }
    if (HoldsMovingTile(*below) && tile.HasTileInArea(*below->Tile())) tile.moveVel = below->Tile()->moveVel;
    return {};
}

Ref<Match3BoardPiece> TileFall::ChooseDiagonalStep(const Match3BoardPiece& curPiece) {
    // Left goes before right. If the left slope is open but a moving tile is in it, the tile waits
    // for it even when the right one is vacant; a resting tile there lets the search go on.
    for (const Slope slope : slopes) {
        if (!IsSlopeOpen(curPiece, slope, true)) continue;
        const Ref<Match3BoardPiece>& link = curPiece.GetLink(slope.link);
        if (!link->HasTile()) {
            tileMovedDiagonally = true;
            return link;
        }
        if (HoldsMovingTile(*link)) {
            awaitedPiece = link;
            raisedTileStoppedMoving = false;
            break;
        }
    }
    return {};
}

bool TileFall::KeepWaiting() {
    if (!HoldsMovingTile(*awaitedPiece)) return false;
    // `TileStoppedMoving` is reported once per wait, and from then on the flag also skips the
    // physics update.
    if (!raisedTileStoppedMoving && tile.UpdateTilePhysics()) {
        raisedTileStoppedMoving = true;
        tile.TileStoppedMoving(startingPiece);
    }
    tile.moveVel = awaitedPiece->Tile()->moveVel;
    return true;
}

Ref<Match3BoardPiece> TileFall::EndWait() {
    // Cleared before the checks, so that a failed wait leaves `Step` free to choose again at once.
    const Ref<Match3BoardPiece> awaited = std::exchange(awaitedPiece, {});
    const Match3BoardPiece& curPiece = *tile.BoardPiece();
    // Much can have happened during the wait.
    if (awaited->HasTile() || awaited->IsBlocked() || curPiece.LockCount() > 0 || !tile.IsOnItsCell() ||
        !curPiece.IsAreaAdjacentTo(awaited)) {
        return {};
    }
    // With a damping factor of 0.25, a speed of 8 becomes 6; the result is then kept between
    // `initialVel` and `maxVel`.
    tile.moveVel = std::max(tile.initialVel, std::min(tile.moveVel * (1 - tile.velWaitDampFactor), tile.maxVel));
    tileMovedDiagonally = true;
    return awaited;
}

bool TileFall::Land(Match3BoardPiece& curPiece) {
    if (tile.IsOnItsCell()) curPiece.SetTile(tile);
    // A listener of the cell may have sent the tile elsewhere, and the fall goes on from there.
    if (tile.BoardPiece() != &curPiece) return false;
    tile.SetLocalPosition(curPiece.LocalPosition());
    tile.TileStoppedMoving(startingPiece);
    tile.SetIsMoving(false);
    tile.RaiseEventTileFinishedActiveGravity(*startingPiece);
    tile.moveVel = 0;
    return true;
}

/*
 * Runs a blow as two overlapping routines, one for the wind and one that starts a little later for
 * the snowball and the tiles it carries. They share the start time, the barrier flag and the count
 * of cells to the barrier: the snowball's side finds the obstacle, and the wind's side shortens
 * itself to match. Each holds the board while it runs. The animator does the moving, and the
 * orientation controller says which cells lie ahead.
 */
#include "features/objects/blow_horn/BlowHornTileWindController.h"

#include "board/special_tiles/BombTile.h"
#include "engine/Engine.h"
#include "features/objects/blow_horn/BlowHornTile.h"
#include "features/objects/blow_horn/BlowHornTileAnimator.h"

REGISTER_TYPE(BlowHornTileWindController, TileCarrier);

namespace {

/// Wind short forms by the first missing cell two to four steps from the end cell.
constexpr int firstCheckedStep = 2;

void WindShow(const Ref<SceneObject>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void BlowHornTileWindController::Init(BlowHornTile& horn) {
    owner = horn;
    blowHornAnimator = GetComponent<BlowHornTileAnimator>();
    pushedTiles.clear();
}

const BlowHornTileOrientationController& BlowHornTileWindController::Orientation() const {
    return owner->OrientationController();
}

float BlowHornTileWindController::FrameOffset() const { return owner->SnowballSpeed() * Time::Delta(); }

// The wind goes first because it writes the start time by which the snowball routine measures its
// own end.
void BlowHornTileWindController::StartBlowHornEffect() {
    StartRoutine(UpdateWindTask());
    StartRoutine(UpdateSnowballTask());
}

Routine BlowHornTileWindController::UpdateWindTask() {
    // Both routines count themselves. With the default lag of 0.3 s and duration of 1.6 s they
    // overlap, so the count does not fall to 0 between them.
    ++blowCount;
    const BoardHold hold;  // also let go if the horn leaves in mid-blow
    WindShow(owner->WindTransform(), true);
    WindShow(owner->SparksTransform(), true);
    WindShow(owner->SnowParticlesTransform(), true);
    expandWindStartTime = Time::Now();
    // Tries steps 2, 3 and 4, and the first missing cell picks the form. With the end in column 4
    // of 7 and a wind to the right, step 2 is column 6 and exists, step 3 is column 7 and does
    // not, so form 1 is taken. If none is missing, the wind keeps its full shape.
    for (int index = 0; index < 3; ++index) {
        if (Orientation().GetXPieceFromHornEnd(firstCheckedStep + index)) continue;
        blowHornAnimator->SetWindTransform(index);
        co_await NextFrame{};
        break;
    }
    while (Time::Now() < expandWindStartTime + owner->EffectDuration()) {
        // Called every frame, as each call moves the wind by one frame's step. A barrier more than
        // 3 cells away leaves the wind's shape alone.
        if (hasHitBarrier && hitTileCount >= 1 && hitTileCount <= 3)
            blowHornAnimator->UpdateWindTransform(hitTileCount - 1);
        blowHornAnimator->WindOffsetUpdate();
        blowHornAnimator->SwitchWindFromExpandToCollapse(expandWindStartTime);
        co_await NextFrame{};
    }
    blowHornAnimator->SetWindOffset(0.5f);
    blowHornAnimator->RestoreWindParameters();
    WindShow(owner->WindTransform(), false);
    WindShow(owner->SparksTransform(), false);
    --blowCount;
}

Routine BlowHornTileWindController::UpdateSnowballTask() {
    co_await Seconds{owner->SnowballLag()};
    ++blowCount;
    const BoardHold hold;
    WindShow(owner->TriggerTransform(), true);
    WindShow(owner->SnowballTransform(), true);
    StartCarrying();
    isCarrying = true;
    hitTileCount = 0;
    // Goes on for pushLag after the wind's time, so the carried tiles keep moving when the ball no
    // longer does.
    while (Time::Now() < expandWindStartTime + owner->EffectDuration() + pushLag) {
        if (Time::Now() < expandWindStartTime + owner->EffectDuration() && !hasHitBarrier) {
            blowHornAnimator->TriggerAndSnowballUpdate(FrameOffset());
            // The flag is tested again after the move, so an edge found now cannot overwrite the
            // distance of a barrier met during it.
            if (!hasHitBarrier && Orientation().HasWindHitEdge()) StopInBarrier(nullptr);
        }
        blowHornAnimator->UpdatePushedTiles(FrameOffset());
        co_await NextFrame{};
    }
    // Landing runs as a routine of its own and is not awaited. It starts while isCarrying is still
    // set, and OnLanded in the animator depends on that flag.
    blowHornAnimator->StabilizePushedTiles();
    co_await NextFrame{};

    isCarrying = false;
    EndCarrying();
    blowHornAnimator->RestoreSnowballParameters();
    WindShow(owner->TriggerTransform(), false);
    owner->BreakSnowball();
    --blowCount;
}

void BlowHornTileWindController::StopInBarrier(const Ref<NormalTile>& tile) {
    TileCarrier::StopInBarrier();
    // A barrier two cells from the end cell gives 2, which the wind routine turns into short form
    // 1.
    hitTileCount = Orientation().DistanceInPiecesFromHorn(tile);
    owner->BreakSnowball();
}

// Follows the wind from the wanted cell until something decides. If a carried tile stands there,
// the question becomes whether that tile can land one cell further on; running off the board
// answers no.
bool BlowHornTileWindController::IsLandable(const Ref<Match3BoardPiece>& cell, int pushedTileIndex) const {
    for (Ref<Match3BoardPiece> at = cell; true; at = Orientation().GetNextPieceInWindDirection(at)) {
        if (!at || pushedTileIndex < 0 || pushedTileIndex >= std::ssize(pushedTiles) || at->IsEmpty()) return false;
        const bool isOurs = std::ranges::find(BlockedPieces(), at) != BlockedPieces().end();
        // One block is accepted if the cell is among BlockedPieces(); a second block, or one from
        // elsewhere, refuses it.
        if (at->BlockCount() > 1 || (at->BlockCount() == 1 && !isOurs)) return false;
        const Occupant occupant = FindOccupant(*at, pushedTileIndex);
        if (occupant.tile && occupant.tile == pushedTiles[pushedTileIndex].tile) return true;
        // Keeps a place free for each carried tile ahead: with two ahead, the limit is
        // farthestLanding - 2.
        if (DistanceInPieces(at) > farthestLanding - GetNumberOfPushedTilesAheadOfTile(pushedTileIndex)) return false;
        if (!occupant.tile) return true;
        const Ref<NormalTile>& standing = occupant.tile;
        const bool isTimeBombMaker = IsTimeBombMaker(*standing);
        if (!IsBarrier(*standing) && !CanBePushed(standing) && !isTimeBombMaker) return true;
        // A carried tile ahead may move on: look past it, as that tile.
        if (!CanBePushed(standing) || occupant.index < 0) return false;
        pushedTileIndex = occupant.index;
    }
}

Ref<Match3BoardPiece> BlowHornTileWindController::PieceAhead(int steps) const {
    return Orientation().GetXPieceFromHornEnd(steps);
}

int BlowHornTileWindController::DistanceInPieces(const Ref<Match3BoardPiece>& cell) const {
    return Orientation().DistanceInPiecesFromHorn(cell);
}

Vec3 BlowHornTileWindController::CarryDirection() const { return Orientation().WindDirection(); }

Vec3 BlowHornTileWindController::PathOrigin() const {
    const Ref<Match3BoardPiece>& end = owner->EndBoardPiece();
    // A horn whose end cell fell outside the board measures from its own place.
    return end ? end->LocalPosition() : owner->LocalPosition();
}

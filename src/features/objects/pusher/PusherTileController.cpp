/*
 * Runs a pusher's push as a routine and answers which tiles it may take along and where they may
 * land. Init has to come first, since the routine and the tests read the owner and the animator it
 * sets. Each frame the routine hands the animator one step for the trigger and one for the carried
 * tiles; at the end it settles the tiles, ends the carrying and puts the trigger back. IsPushable
 * judges a tile before it is taken, while IsLandable judges a cell for a tile already in
 * pushedTiles.
 */
#include "features/objects/pusher/PusherTileController.h"

#include "board/special_tiles/BombTile.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "features/kit/BoardArea.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"
#include "features/objects/pusher/PusherTile.h"
#include "features/objects/pusher/PusherTileAnimator.h"

REGISTER_TYPE(PusherTileController, TileCarrier);

namespace {

constexpr int sunSizeTooLargeToPush = 3;

TileMoveDirection EdgeOf(OrthogonalTileSides side) {
    switch (side) {
        case OrthogonalTileSides::Right: return TileMoveDirection::Right;
        case OrthogonalTileSides::Bottom: return TileMoveDirection::Bottom;
        case OrthogonalTileSides::Left: return TileMoveDirection::Left;
        default: return TileMoveDirection::Top;
    }
}

}  // namespace

void PusherTileController::Init(PusherTile& pusher) {
    owner = pusher;
    pusherTileAnimator = GetComponent<PusherTileAnimator>();
    triggerTransform = pusher.TriggerTransform();
    pushedTiles.clear();
}

void PusherTileController::StartPusherTileEffect() { StartRoutine(UpdatePushEffectTask()); }

Routine PusherTileController::UpdatePushEffectTask() {
    ++pushCount;
    const BoardHold hold;  // also let go if the pusher leaves in mid-push
    expandWindStartTime = Time::Now();
    StartCarrying();
    if (triggerTransform) triggerTransform->SetActive(true);
    pushDirectionForPushedTiles = owner->PushDirectionVec3();
    // Length times speed factor over duration is a speed, and the frame time makes it this frame's
    // step: length 4, factor 1, duration 2 and a frame of 0.5 give 1. It is a lambda because the
    // frame time changes from frame to frame.
    const auto offset = [this] {
        return owner->EffectLength() * owner->EffectSpeedFactor() / owner->EffectDuration() * Time::Delta();
    };
    // Runs pushLag longer than the effect itself: in that tail, or once a barrier is hit, the
    // trigger stands still while the carried tiles keep moving.
    while (Time::Now() < expandWindStartTime + owner->EffectDuration() + pushLag) {
        if (Time::Now() < expandWindStartTime + owner->EffectDuration() && !hasHitBarrier) {
            pusherTileAnimator->UpdateTriggerPosition(offset());
            if (!hasHitBarrier && owner->HasPusherHitEdge()) StopInBarrier();
        }
        pusherTileAnimator->UpdatePushedTiles(offset());
        co_await NextFrame{};
    }
    pusherTileAnimator->StabilizePushedTiles();
    co_await NextFrame{};

    EndCarrying();
    pusherTileAnimator->RestoreTriggerParameters();
    if (triggerTransform) triggerTransform->SetActive(false);
    if (const Ref<ParticleSystem> steam = owner->SteamParticles()) steam->Stop();
    --pushCount;
    // Pushes can overlap, so the direction is cleared by the last one to end: with two running,
    // the first takes the count from 2 to 1 and leaves the direction for the other.
    if (pushCount == 0) owner->pushDirection = OrthogonalTileSides::None;
}

bool PusherTileController::IsPushable(const Ref<NormalTile>& tile) const {
    if (!TileCarrier::IsPushable(tile)) return false;
    if (const HitPoints* flower = AnswersOf<HitPoints>(tile, TileSpawnType::RainbowFlowerTile);
        flower && flower->HP() == 0) {
        return false;
    }
    // Size counts against a sun only while it stands still: at size 3 a resting sun stays, but a
    // moving one goes on to the tests below.
    if (const GrowingTile* sun = AnswersOf<GrowingTile>(tile, TileSpawnType::SunTile);
        sun && sun->currentSize() >= sunSizeTooLargeToPush && !tile->IsMoving()) {
        return false;
    }
    // A tile between cells has no settled cell to test against the edge, so it is accepted here.
    if (!tile->IsOnItsCell()) return true;
    // Without a side set, the edge test uses a random one, so two calls for the same tile on the
    // rim can differ. A tile already on the edge it would be pushed to has nowhere to go and is
    // refused.
    OrthogonalTileSides side = owner->PushDirection();
    if (!IsSide(side)) side = static_cast<OrthogonalTileSides>(Random::Range(0, 4));
    return !BoardArea::Current().IsOnEdge(tile->BoardPiece()->BoardPosition(), EdgeOf(side));
}

bool PusherTileController::IsLandable(const Ref<Match3BoardPiece>& cell, int pushedTileIndex,
                                      bool isNextBoardPiece) const {
    if (!cell || pushedTileIndex < 0 || pushedTileIndex >= std::ssize(pushedTiles) || cell->IsEmpty()) return false;
    // A single block is accepted if the cell is among this carrier's own BlockedPieces; a second
    // block, or one from elsewhere, refuses the cell.
    const bool isOurs = std::ranges::find(BlockedPieces(), cell) != BlockedPieces().end();
    if (cell->BlockCount() > 1 || (cell->BlockCount() == 1 && !isOurs)) return false;

    const Occupant occupant = FindOccupant(*cell, isNextBoardPiece ? -1 : pushedTileIndex);
    if (!isNextBoardPiece && occupant.tile && occupant.tile == pushedTiles[pushedTileIndex].tile) return true;

    // Leaves a cell for each carried tile further ahead: with farthestLanding at 4 and two tiles
    // ahead, this one may land at most 2 cells from the pusher.
    const int limit = farthestLanding - GetNumberOfPushedTilesAheadOfTile(pushedTileIndex);
    const bool isInReach =
        (occupant.tile && owner->DistanceInPiecesFromPusher(occupant.tile) <= limit) || DistanceInPieces(cell) <= limit;
    if (!isInReach) return false;
    if (!occupant.tile) return true;
    const Ref<NormalTile>& standing = occupant.tile;
    const bool isTimeBombMaker = IsTimeBombMaker(*standing);
    if (standing->HasTag(TilesInteractionTag::NotSpecial) && !isTimeBombMaker) return true;
    // Any other occupant must itself be carried and have a landing cell one step further on. The
    // chain moves a cell per call and ends in false at a null cell.
    return CanBePushed(standing) && occupant.index >= 0 &&
           IsLandable(owner->GetNextPieceInPushDirection(cell), occupant.index, true);
}

bool PusherTileController::HasPushedTileAheadOnSamePiece(int index, float offset) const {
    const Ref<NormalTile>& tile = pushedTiles.at(index).tile;
    if (!tile || !PusherTile::specialTilesOnBoard) return false;
    // The extra 0.01 makes the probe reach slightly past the coming step, so a tile about to touch
    // the next cell already counts as entering it.
    const Ref<Match3BoardPiece> ahead =
        GetHoveredBoardPiece(tile->LocalPosition() + pushDirectionForPushedTiles * (offset + 0.01f));
    if (!ahead) return false;
    return std::ranges::any_of(*PusherTile::specialTilesOnBoard, [&](const Ref<NormalTile>& special) {
        return special && special != tile && GetHoveredBoardPiece(*special) == ahead;
    });
}

bool PusherTileController::IsTileTooFarFromBoardPiece(const Match3BoardPiece& cell, int index) const {
    const Ref<NormalTile> standing = cell.Tile();
    if (!standing) return false;
    const Ref<Match3BoardPiece> over = GetHoveredBoardPiece(*standing);
    const bool isAway = over && over != &cell && standing->IsMoving() && standing->GravityUpdateEnabled();
    if (isAway) {
        // The index matters just for the log line, yet at() throws on a bad one, so it has to be
        // valid whenever the tile is away.
        const Ref<NormalTile>& carried = pushedTiles.at(index).tile;
        Log::Info("[PusherTileController] {} pushed by {} finds {} on {} over {}",
                  carried ? carried->ToString() : "none", owner->ToString(), cell.ToString(), standing->ToString(),
                  over->ToString());
    }
    return isAway;
}

Ref<Match3BoardPiece> PusherTileController::PieceAhead(int steps) const { return owner->GetXPieceFromPusher(steps); }

int PusherTileController::DistanceInPieces(const Ref<Match3BoardPiece>& cell) const {
    return owner->DistanceInPiecesFromPusher(cell);
}

Vec3 PusherTileController::PathOrigin() const {
    return owner->BoardPiece() ? owner->BoardPiece()->LocalPosition() : owner->LocalPosition();
}

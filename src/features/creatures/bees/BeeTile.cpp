/*
 * Runs a hive that goes off when a matched tile is destroyed beside it or when it is destroyed
 * itself. The neighbour handler picks the line and calls Destroy; PreDestroy sends the bees along
 * that line and leaves the removal of the tile to the LeaveCell routine. The field matchDirection
 * carries the choice from one step to the next.
 */
#include "features/creatures/bees/BeeTile.h"

#include "board/turn/Holds.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "engine/Engine.h"
#include "features/creatures/bees/BeeRenderer.h"

REGISTER_TYPE(BeeTile, BrimoraNormalTile);

namespace {

constexpr float secondsBeforeLeaving = 0.7f;

const SoundRow beesSent{BeeTile::OnBeeHit, "bee_hit_sfx"};

}  // namespace

void BeeTile::OnWake() {
    BrimoraNormalTile::OnWake();
    beeRenderer = GetComponentInChildren<BeeRenderer>();
    neighbourListener = NeighbourMatchesListener::AddTo(*this);
    neighbourListener->OnNeighborTileDestroy.Subscribe(this, &BeeTile::HandleOnNeighborTileDestroy);
}

void BeeTile::InitAfterAttachedToBoard() {
    BrimoraNormalTile::InitAfterAttachedToBoard();
    neighbourListener->ListenNeighborMatches(true);
}

void BeeTile::OnDestroy() {
    if (neighbourListener)
        neighbourListener->OnNeighborTileDestroy.Unsubscribe(this, &BeeTile::HandleOnNeighborTileDestroy);
    BrimoraNormalTile::OnDestroy();
}

void BeeTile::HandleOnNeighborTileDestroy(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*cell*/,
                                          NormalTile& tile) {
    // A hive between cells, as while it falls, has no line to send its bees along.
    if (!tile.BoardPiece() || !tile.IsMatched() || !BoardPiece()) return;
    // A tile at (3, 4) next to a hive at (4, 4) shares its column, so the bees fly up and down;
    // one at (4, 3) sends them left and right.
    const bool inColumn = tile.BoardPiece()->BoardPosition().col == BoardPiece()->BoardPosition().col;
    matchDirection = inColumn ? BeeMatch::vertical : BeeMatch::horizontal;
    Destroy();
}

bool BeeTile::PreDestroy() {
    // Marks the hive as spent and tells whether it already was, so a second hit during the wait
    // sends no more bees and starts no second LeaveCell.
    if (std::exchange(tilesWasMatched, true)) return false;
    // No line has been set if the hit came neither from a neighbour's match nor from a sweep, so
    // one of the two is drawn at random.
    if (matchDirection == BeeMatch::none)
        matchDirection = Random::Range(0, 2) == 0 ? BeeMatch::horizontal : BeeMatch::vertical;
    OnBeeHit.Raise(*this);
    if (beeRenderer) beeRenderer->ConfigureFlyBee(BoardPiece(), matchDirection);
    StartRoutine(LeaveCell());
    return false;
}

// The hive stays a moment while its bees set off; the turn waits for it to go.
Routine BeeTile::LeaveCell() {
    // The hold lives in the coroutine until it ends, so it spans both the wait and the removal.
    const BoardHold hold;
    co_await Seconds{secondsBeforeLeaving};
    AbstractTile::TileDestroy(false);
}

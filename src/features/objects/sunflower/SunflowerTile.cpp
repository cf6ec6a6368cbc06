/*
 * Carries a sunflower from its first hit to its removal by refusing destruction until the spin is
 * over. PreDestroy counts the hits, then starts DestroyNeighbors, and that routine sets
 * mustDestroy and calls Destroy once more to let the tile go. The cells that the spin closes to
 * falling tiles are kept in cachedPieces, and RestoreTileFalling opens them at the end of the spin
 * or on removal.
 */
#include "features/objects/sunflower/SunflowerTile.h"

#include <optional>

#include "board/moves/BoardShuffleController.h"
#include "board/turn/Holds.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "features/objects/sunflower/SunflowerTileRenderer.h"

REGISTER_TYPE(SunflowerTile, BrimoraNormalTile);

namespace {

constexpr float secondsPerTile = 0.02f;
constexpr float pauseAfterSpin = 0.1f;

}  // namespace

void SunflowerTile::Describe(TypeBuilder<SunflowerTile>& /*type*/) {}

void SunflowerTile::InitComponent() {
    BrimoraNormalTile::InitComponent();
    neighbourListener = GetComponent<NeighbourMatchesListener>();
    if (neighbourListener) {
        neighbourListener->OnNeighborTileDestroy.Subscribe(this, &SunflowerTile::HandleOnNeighborTileDestroy);
    }
    if (tileRenderer) sunflowerRenderer = tileRenderer->GetComponent<SunflowerTileRenderer>();
}

void SunflowerTile::OnDestroy() {
    // Removed outright in mid-spin, it must not leave cells that no tile can fall into.
    RestoreTileFalling();
    BrimoraNormalTile::OnDestroy();
}

void SunflowerTile::SetCurrentHit(int value) {
    _currentHit = value;
    if (sunflowerRenderer) sunflowerRenderer->GrowSunflower(value);
}

void SunflowerTile::HandleOnNeighborTileDestroy(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*cell*/,
                                                NormalTile& tile) {
    // A neighbour that is destroyed without being matched does not count as a hit through this
    // path.
    if (tile.IsAlive() && tile.IsMatched()) Destroy();
}

// False refuses the destruction. With MAX_HITS at 2, the first two calls raise _currentHit to 1
// and 2, the third starts the spin, and calls during the spin change nothing. Once mustDestroy is
// set, the answer is that of Match3Tile.
bool SunflowerTile::PreDestroy() {
    if (_currentHit < MAX_HITS) {
        if (sunflowerRenderer) sunflowerRenderer->HitSunflower();
        SetCurrentHit(_currentHit + 1);
        if (_currentHit == MAX_HITS && HasTag(TilesInteractionTag::PusherPushed)) {
            // The record is shared by every sunflower; this one alone may no longer be pushed.
            interactionInfo = std::make_shared<TilesInteractionInfo>(*interactionInfo);
            interactionInfo->SetTag(TilesInteractionTag::PusherPushed, false);
        }
        return false;
    }
    if (!isDestroyingNeighbors) {
        isDestroyingNeighbors = true;
        StartRoutine(DestroyNeighbors());
        return false;
    }
    if (!mustDestroy) return false;
    return Match3Tile::PreDestroy();
}

void SunflowerTile::TileDestroy(bool /*useEffect*/) {
    // The caller's choice of effect is dropped, and the base class is told false in each case.
    NormalTile::TileDestroy(false);
    if (neighbourListener) {
        neighbourListener->OnNeighborTileDestroy.Unsubscribe(this, &SunflowerTile::HandleOnNeighborTileDestroy);
    }
}

void SunflowerTile::AddExtraTiles(CellList& pieces, int row, int col) const {
    const Ref<BoardData> board = Board();
    // From row 1, the cell two rows up would be row -1, which is left out.
    if (!board || !IsOnBoard(row) || !IsOnBoard(col) || !board->Contains({row, col})) return;
    pieces.push_back(Ref<Match3BoardPiece>(board->At({row, col})));
}

Routine SunflowerTile::DestroyNeighbors() {
    while (BoardShuffleController::IsReshuffling()) co_await NextFrame{};

    if (sunflowerRenderer) sunflowerRenderer->SpinSunflower();
    SetGravityUpdateEnabled(false);
    // Held in optionals so that reset can release them partway through the routine, before the
    // last pause.
    std::optional<InputHold> input{std::in_place};
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    std::optional<BoardHold> hold{std::in_place};
    logic->UnsettleBoard();

    CellList targets;
    if (BoardPiece()) {
        for (const LinkType link : allLinkTypes) targets.push_back(BoardPiece()->GetNeighbor(link));
        const BoardCoord place = BoardPiece()->BoardPosition();
        AddExtraTiles(targets, place.row - 2, place.col);
        AddExtraTiles(targets, place.row, place.col + 2);
        AddExtraTiles(targets, place.row + 2, place.col);
        AddExtraTiles(targets, place.row, place.col - 2);
    }
    // The cells are closed before the first tile is destroyed, so that nothing drops into an
    // emptied cell while the others wait their turn. A cell that already refuses tiles is not
    // recorded, so restoring does not open it.
    for (const Ref<Match3BoardPiece>& cell : targets) {
        if (!cell || !cell->AllowsTileFalling()) continue;
        cachedPieces.push_back({.tileFallingState = true, .piece = cell});
        cell->SetAllowTileFalling(false);
    }

    for (const Ref<Match3BoardPiece>& cell : targets) {
        if (!cell) continue;
        // Read at the cell's own turn, because the pauses between tiles leave time for its content
        // to change.
        const Ref<NormalTile> tile = cell->Tile();
        if (!tile || tile->IsDestroying() || tile->isTileSwitching) continue;
        tile->Destroy();
        co_await Seconds{secondsPerTile};
    }

    // Released before the stability check, so that this routine's own hold is gone when the board
    // is judged.
    input.reset();
    hold.reset();
    logic->TryCheckStableBoard();
    co_await Seconds{pauseAfterSpin};

    RestoreTileFalling();
    // Must come before Destroy, or PreDestroy would refuse this call like those during the spin.
    mustDestroy = true;
    Destroy();
}

void SunflowerTile::RestoreTileFalling() {
    for (const CachedPiece& cached : cachedPieces) {
        if (cached.piece) cached.piece->SetAllowTileFalling(cached.tileFallingState);
    }
    // Emptied so that the later call from OnDestroy does not set the same cells a second time.
    cachedPieces.clear();
}

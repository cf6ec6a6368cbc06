/*
 * Places linked teleporter entries and exits for the pairs found in a level's cells, and moves
 * tiles from entry to exit. An entry tries when the game starts or its own tile changes, and an
 * exit asks its entries when its cell changes. These paths meet in TryTeleport, which tests the
 * tile and the exit with CanTeleportTileTo and hands over to StartTeleport. That either waits for
 * a held cell and tries afresh, or runs Travel, which does the move and raises the events.
 */
#include "features/covers/teleporters/TeleporterBehaviour.h"

#include "board/grid/LayeredBoardPiece.h"
#include "board/level_text/CellSpecials.h"
#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "features/kit/DropperHelper.h"

REGISTER_TYPE(TeleporterBehaviour, Component);

namespace {

// A floor for the speed, so shrinking takes at most 1 / 5 = 0.2 seconds and a tile at rest causes
// no division by zero.
constexpr float slowestTrip = 5;
constexpr float shiftOverLayers = 0.1f;

void PlaceTeleporters(BoardBuild& build) {
    const BoardData& board = build.renderer.Board();
    for (const CellSpecials::TeleporterPair& pair : CellSpecials::PairTeleporters(build.cells)) {
        TeleporterBehaviour::SpawnTeleporterPrefabs(board.At(pair.entry), board.At(pair.exit));
    }
}

const GrammarEntry teleporterStep{BoardStepRow{.rank = 1, .run = PlaceTeleporters}};

Ref<TeleporterBehaviour> SpawnOn(Match3BoardPiece& cell, std::string_view templateName) {
    return Instantiate(templateName, cell.Object())->GetComponent<TeleporterBehaviour>();
}

bool CanFall(const NormalTile& tile) { return tile.GravityUpdateEnabled() && tile.gravityEnabled && tile.IsEnabled(); }

/// Still falling in, growing from its last trip, or being moved by another feature.
bool IsOnItsWay(const NormalTile& tile) {
    return !tile.HasEnteredBoardPieceArea() || tile.isTeleporting || (tile.IsMoving() && !CanFall(tile));
}

}  // namespace

void TeleporterBehaviour::Describe(TypeBuilder<TeleporterBehaviour>& type) {
    type.Field("behaveLikeTileSpawner", &TeleporterBehaviour::behaveLikeTileSpawner)
        .Field("isEntrance", &TeleporterBehaviour::isEntrance)
        .Field("dropHeight", &TeleporterBehaviour::dropHeight);
}

void TeleporterBehaviour::SpawnTeleporterPrefabs(Match3BoardPiece& entryCell, Match3BoardPiece& exitCell) {
    const Ref<TeleporterBehaviour> entry = SpawnOn(entryCell, "TeleporterEntranceBoardPiece");
    // Several entries may share an exit: a second pair with the same exit cell finds the one made
    // for the first and only adds its entry to the list.
    Ref<TeleporterBehaviour> exit = exitCell.GetComponentInChildren<TeleporterBehaviour>();
    if (!exit) exit = SpawnOn(exitCell, "TeleporterExitBoardPiece");
    entry->connectedTeleporters.push_back(exit);
    exit->connectedTeleporters.push_back(entry);
    entryCell.remoteOutlets.emplace_back(exitCell);
}

void TeleporterBehaviour::OnWake() {
    // Only the direct parent is asked for the cell, so the prefab must hang right under it.
    piece = Object().Parent()->GetComponent<Match3BoardPiece>();
    if (const Ref<SceneObject> model = Object().FindChild("Model/BoardModel"); model && piece.Is<LayeredBoardPiece>()) {
        model->SetLocalPosition(model->LocalPosition() + Axis::up * (isEntrance ? shiftOverLayers : -shiftOverLayers));
    }
    if (isEntrance) {
        // No tile changes for an exit that the layout leaves empty.
        Match3BoardGameLogic::OnStartGame.Subscribe(this, &TeleporterBehaviour::HandleEntryTileChanged);
        // A new move of the player lets tiles that have already travelled go through again.
        Match3BoardGameLogic::OnUserTilesSwitchGood.Subscribe(this, [this] { sentThisMove.clear(); });
    } else {
        piece->SetIsTileSpawner(behaveLikeTileSpawner);
    }
}

void TeleporterBehaviour::OnStart() {
    piece->OnTileChanged.Subscribe(
        this, isEntrance ? &TeleporterBehaviour::HandleEntryTileChanged : &TeleporterBehaviour::HandleExitTileChanged);
}

void TeleporterBehaviour::HandleEntryTileChanged() {
    if (piece->HasTile()) StartRoutine(WaitForArrival(piece->Tile()));
}

Routine TeleporterBehaviour::WaitForArrival(Ref<NormalTile> tile) {
    // The cell may lose its tile or get another during the wait, so the routine gives up once the
    // tile it began with is no longer there.
    const auto isHere = [&] { return tile && piece->Tile() == tile; };
    while (isHere() && IsOnItsWay(*tile)) co_await NextFrame{};
    if (isHere()) TryTeleport();
}

// Starting at random lets the entries of one exit take turns.
void TeleporterBehaviour::HandleExitTileChanged() {
    // With 3 entries and a start of 2, the order is 2, 0, 1. The loop goes on after a success, but
    // CanTeleportTileTo refuses the later entries once the exit cell has a tile.
    const int count = static_cast<int>(connectedTeleporters.size());
    const int first = Random::Range(0, count);
    for (int offset = 0; offset < count; ++offset) {
        TeleporterBehaviour& entry = *connectedTeleporters[(first + offset) % count];
        // A tile still on its way into the entry cell is left to that entry's WaitForArrival.
        if (entry.piece->HasTile() && entry.piece->Tile()->HasReachedBoardPieceArea()) entry.TryTeleport(this);
    }
}

// True means that an exit was accepted and StartTeleport called, not that the tile has moved: with
// a held cell only a wait has begun. False can also leave a retry pending, when the tile is in the
// middle of a swap.
bool TeleporterBehaviour::TryTeleport(const Ref<TeleporterBehaviour>& exitTeleporter) {
    if (!isEntrance) {
        Log::Warning("[TeleporterBehavior] TryTeleport: not allowed to be called on Exit teleporter: {}",
                     Object().Name());
        return false;
    }
    for (const Ref<TeleporterBehaviour>& exit : exitTeleporter ? std::vector{exitTeleporter} : connectedTeleporters) {
        if (!CanTeleportTileTo(*exit)) continue;
        StartTeleport(*exit);
        return true;
    }
    // The flag allows one such wait at a time, however often the cells ask.
    if (!isWaitingForTileSwitch && piece->HasTile() && piece->Tile()->isTileSwitching) {
        StartRoutine(WaitForTileSwitch());
    }
    return false;
}

// Blocks and locks on the two cells are not looked at here but in StartTeleport, so a held exit
// can still be accepted.
bool TeleporterBehaviour::CanTeleportTileTo(const TeleporterBehaviour& exitTeleporter) const {
    const Ref<NormalTile> tile = piece->Tile();
    const bool isExitFree = !exitTeleporter.piece->HasTile() && !exitTeleporter.piece->markedTile;
    return isEntrance && isExitFree && tile && !ShouldPieceDrop() && CanFall(*tile) && !tile->isTileSwitching &&
           !tile->isTeleporting && std::ranges::count(sentThisMove, tile) == 0;
}

bool TeleporterBehaviour::ShouldPieceDrop() const {
    return piece->HasTile() && DropperHelper::AllowsDropperType(*piece, *piece->Tile());
}

// Either wait ends in a new TryTeleport, since the tile or the exit may have changed meanwhile. If
// both cells are held, the first wait is for this one, and the retry then comes upon the exit's
// hold.
void TeleporterBehaviour::StartTeleport(TeleporterBehaviour& exitTeleporter) {
    if (!isEntrance) {
        Log::Warning("[TeleporterBehavior] StartTeleport: not allowed to be called on Exit teleporter: {}",
                     Object().Name());
    } else if (IsHeld()) {
        StartRoutine(WaitForUnblock(this));
    } else if (exitTeleporter.IsHeld()) {
        StartRoutine(WaitForUnblock(exitTeleporter));
    } else if (piece->HasTile()) {
        StartRoutine(Travel(exitTeleporter, piece->Tile()));
    }
}

Routine TeleporterBehaviour::WaitForTileSwitch() {
    isWaitingForTileSwitch = true;
    while (piece->HasTile() && piece->Tile()->isTileSwitching) co_await NextFrame{};
    // Cleared before the retry, so that TryTeleport can start another wait if the tile is being
    // swapped again.
    isWaitingForTileSwitch = false;
    TryTeleport();
}

Routine TeleporterBehaviour::WaitForUnblock(Ref<TeleporterBehaviour> held) {
    while (held->IsHeld()) co_await NextFrame{};
    TryTeleport();
}

Routine TeleporterBehaviour::Travel(Ref<TeleporterBehaviour> exit, Ref<NormalTile> tile) {
    const bool hadGravity = tile->GravityUpdateEnabled();
    // Gravity is off while the tile shrinks, so that falling does not work against the tween's
    // change of position.
    tile->SetGravityUpdateEnabled(false);
    tile->isTeleporting = true;
    sentThisMove.push_back(tile);
    // Before it changes cells, or the exit could take it for a tile that is fixed in place.
    tile->SetIsMoving(true);
    // The tile changes cells before the trip is seen: from here on the exit counts as full,
    // although the tile is still drawn at the entry.
    piece->MoveTileTo(*exit->piece);

    const float speed = std::max(tile->moveVel, slowestTrip);
    // A moveVel of 8 gives 1 / 8 = 0.125 seconds; one of 2 is raised to 5 and gives 0.2. The same
    // time serves for shrinking and for growing.
    const float seconds = 1 / speed;
    const Vec3 fullScale = tile->Object().LocalScale();
    Tween::On(tile->Object(), seconds).LocalPosition(piece->LocalPosition() - Axis::up).LocalScale(0);
    OnGlobalTeleportStarted.Raise(*this, *exit, tile);
    OnTeleportStarted.Raise(*this, *exit, tile);
    co_await Seconds{seconds};

    // The tile can be destroyed during the wait. The finish events below are raised even then, so
    // their listeners must allow for a tile that is gone.
    if (tile && !tile->IsDestroying()) {
        tile->SetLocalPosition(exit->piece->LocalPosition() + Axis::up * dropHeight);
        tile->SetIsMoving(false);
        tile->SetGravityUpdateEnabled(hadGravity);
        tile->moveVel = speed;
        // Until the tile is back to full size the flag bars it from another teleport, and an entry
        // on its new cell waits for that in WaitForArrival.
        Tween::On(tile->Object(), seconds).LocalScale(fullScale).OnComplete([tile] { tile->isTeleporting = false; });
    }
    OnGlobalTeleportFinished.Raise(*this, *exit, tile);
    OnTeleportFinished.Raise(*this, *exit, tile);
}

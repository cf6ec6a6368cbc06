#pragma once

#include "board/grid/Match3BoardPiece.h"
#include "features/kit/TeleporterEnd.h"

/// One end of a teleporter, on a child of its cell: an entry sends its tile to its exit whenever that is free.
class TeleporterBehaviour : public Component, public TeleporterEnd {
public:
    static void Describe(TypeBuilder<TeleporterBehaviour>& type);
    /// Gives the first cell an entry that leads to the second, whose exit is made if it has none yet.
    static void SpawnTeleporterPrefabs(Match3BoardPiece& entryCell, Match3BoardPiece& exitCell);

    TeleporterDelegate OnTeleportStarted;
    TeleporterDelegate OnTeleportFinished;

    /// To that exit, or with none to the first that can take the tile; answers whether one could.
    bool TryTeleport(const Ref<TeleporterBehaviour>& exitTeleporter = nullptr);
    bool IsEntrance() const override { return isEntrance; }
    bool SendOn() override { return TryTeleport(nullptr); }
    bool CanTeleportTileTo(const TeleporterBehaviour& exitTeleporter) const;
    /// The tile leaves the board on this cell instead of travelling.
    bool ShouldPieceDrop() const;
    /// If either cell is held, it tries again once that is free.
    void StartTeleport(TeleporterBehaviour& exitTeleporter);

    bool isEntrance = true;
    /// On an entry its exits, on an exit its entries.
    std::vector<Ref<TeleporterBehaviour>> connectedTeleporters;
    Ref<Match3BoardPiece> piece;

private:
    void OnWake() override;
    void OnStart() override;
    void HandleEntryTileChanged();
    void HandleExitTileChanged();
    bool IsHeld() const { return piece->BlockCount() > 0 || piece->LockCount() > 0; }

    Routine WaitForArrival(Ref<NormalTile> tile);
    Routine WaitForTileSwitch();
    Routine WaitForUnblock(Ref<TeleporterBehaviour> held);
    Routine Travel(Ref<TeleporterBehaviour> exit, Ref<NormalTile> tile);

    /// The exit counts as a source of tiles, so none slide in under it from the sides.
    bool behaveLikeTileSpawner = true;
    bool isWaitingForTileSwitch = false;
    /// None goes through twice in a move: where an exit feeds its own entry, a gap would go round for ever.
    std::vector<Ref<NormalTile>> sentThisMove;
    /// How far above the exit a tile comes out.
    float dropHeight = 1.15f;
};

/*
 * Subscribes to the destruction event of a set of cells and passes each one on as its own event.
 * `ListenNeighborMatches` takes the cells from the tile's position and has them renewed when the
 * tile changes cells, while `ListenTo` fixes them. Both go through `Join`, which alone changes the
 * subscriptions to cells.
 */
#include "board/turn/NeighbourMatchesListener.h"

#include "engine/Engine.h"

REGISTER_TYPE(NeighbourMatchesListener, Component);

void NeighbourMatchesListener::Describe(TypeBuilder<NeighbourMatchesListener>& type) {
    type.Field("listensOnStart", &NeighbourMatchesListener::listensOnStart);
}

Ref<NeighbourMatchesListener> NeighbourMatchesListener::AddTo(NormalTile& tile) {
    Ref<NeighbourMatchesListener> listener = tile.GetComponent<NeighbourMatchesListener>();
    if (!listener) listener = tile.Object().AddComponent<NeighbourMatchesListener>();
    // Set even on a listener that the tile already had, so the caller must start the listening
    // itself.
    listener->listensOnStart = false;
    return listener;
}

void NeighbourMatchesListener::OnWake() { FindTile(); }

void NeighbourMatchesListener::OnStart() {
    FindTile();
    if (listensOnStart) ListenNeighborMatches(true);
}

void NeighbourMatchesListener::OnDestroy() { Join({}); }

void NeighbourMatchesListener::FindTile() {
    // Keeps the two subscriptions below single, as this is called from several places.
    if (tile) return;
    tile = GetComponent<NormalTile>();
    if (!tile) return;
    tile->OnBoardPieceWillChange.Subscribe(this, &NeighbourMatchesListener::OnBoardPieceWillChange);
    tile->OnBoardPieceChanged.Subscribe(this, &NeighbourMatchesListener::OnBoardPieceChanged);
}

void NeighbourMatchesListener::ListenNeighborMatches(bool listen) {
    FindTile();
    isListening = followsTile = listen;
    // A tile that has no cell yet gives an empty list, but `followsTile` is set, so the neighbours
    // are joined once it gets one.
    Join(listen && tile && tile->BoardPiece() ? tile->BoardPiece()->SideNeighbors() : CellList());
}

void NeighbourMatchesListener::ListenTo(CellList cells) {
    isListening = true;
    followsTile = false;
    // `Join` subscribes to its new cells without a null check.
    std::erase_if(cells, [](const Ref<Match3BoardPiece>& cell) { return !cell; });
    Join(std::move(cells));
}

void NeighbourMatchesListener::Join(CellList cells) {
    for (const Ref<Match3BoardPiece>& cell : joinedCells) {
        if (cell) cell->OnTileDestroyed.Unsubscribe(this, &NeighbourMatchesListener::OnNeighborDestroy);
    }
    joinedCells = std::move(cells);
    for (const Ref<Match3BoardPiece>& cell : joinedCells) {
        cell->OnTileDestroyed.Subscribe(this, &NeighbourMatchesListener::OnNeighborDestroy);
    }
}

void NeighbourMatchesListener::OnBoardPieceWillChange(NormalTile& changing) {
    // `followsTile` stays true, so `OnBoardPieceChanged` joins the new neighbours after the move.
    if (&changing == tile.Get() && followsTile) Join({});
}

void NeighbourMatchesListener::OnBoardPieceChanged(NormalTile& changed) {
    if (&changed == tile.Get() && followsTile) ListenNeighborMatches(true);
}

void NeighbourMatchesListener::OnNeighborDestroy(Match3BoardPiece& sender, NormalTile& destroyed) {
    OnNeighborTileDestroy.Raise(*this, sender, destroyed);
}

#pragma once

#include "board/grid/Match3BoardPiece.h"

/// Sits beside a tile and, wherever that tile goes, tells of each tile destroyed on a cell next to it.
///
/// A feature that decides for itself when to listen turns `listensOnStart` off; one that is larger than its cell
/// names the cells to hear with `ListenTo`.
class NeighbourMatchesListener : public Component {
public:
    static void Describe(TypeBuilder<NeighbourMatchesListener>& type);

    /// The tile's own, made if its template has none, for a feature that decides for itself when to listen.
    static Ref<NeighbourMatchesListener> AddTo(NormalTile& tile);
    /// For a tile that listens only at rest, as its moving mark changes: it stops while the tile moves, and listens
    /// again where the tile comes to rest, unless listening set it moving.
    template <class Listen, class Stop>
    static void FollowRest(const NormalTile& tile, Listen listen, Stop stop) {
        if (tile.IsMoving()) return stop();
        listen();
        if (tile.IsMoving()) stop();
    }

    Event<NeighbourMatchesListener&, Match3BoardPiece&, NormalTile&> OnNeighborTileDestroy;

    /// On the side neighbours of the tile's cell, and on those of each cell it moves to; false stops listening.
    void ListenNeighborMatches(bool listen);
    /// Hears these cells instead, until told otherwise; they stay the same when the tile moves.
    void ListenTo(CellList cells);
    /// Those heard now, the side neighbours clockwise from the top.
    const CellList& Cells() const { return joinedCells; }
    bool IsListening() const { return isListening; }

    bool listensOnStart = true;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void FindTile();
    void Join(CellList cells);
    void OnBoardPieceWillChange(NormalTile& changing);
    void OnBoardPieceChanged(NormalTile& changed);
    void OnNeighborDestroy(Match3BoardPiece& sender, NormalTile& destroyed);

    Ref<NormalTile> tile;
    /// Remembered, since the tile can change cells without an event.
    CellList joinedCells;
    bool isListening = false;
    bool followsTile = false;
};

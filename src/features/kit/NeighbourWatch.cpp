/*
 * Subscribes one owner to the destruction of tiles on a list of cells, and passes on only tiles
 * that were matched.
 */
#include "features/kit/NeighbourWatch.h"

#include "board/tiles/NormalTile.h"
#include "engine/Engine.h"

void NeighbourWatch::Join(Component* owner, CellList neighbours, const Handler& onMatched) {
    // Stopping first unsubscribes the earlier listener from its own cells, before both are
    // overwritten.
    Stop();
    listener = owner;
    cells = std::move(neighbours);
    for (const Ref<Match3BoardPiece>& neighbour : cells) {
        neighbour->OnTileDestroyed.Subscribe(owner, [onMatched](Match3BoardPiece& sender, NormalTile& tile) {
            if (tile.IsMatched()) onMatched(sender, tile);
        });
    }
}

void NeighbourWatch::Stop() {
    for (const Ref<Match3BoardPiece>& neighbour : std::exchange(cells, {})) {
        if (neighbour) neighbour->OnTileDestroyed.UnsubscribeAll(listener);
    }
}

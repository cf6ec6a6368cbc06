#pragma once

#include "board/grid/Match3BoardPiece.h"

/// Tells a feature of each matched tile that is destroyed beside a cell, until it is stopped or the feature goes.
///
///     neighbours.Start(this, *BoardPiece(), &MossTile::LoseLayer);
class NeighbourWatch {
public:
    /// Replaces the earlier watch. The method takes the neighbour's cell and tile, or nothing.
    template <class Owner, class Method>
    void Start(Owner* owner, const Match3BoardPiece& cell, Method onMatched) {
        Start(owner, cell.SideNeighbors(), onMatched);
    }
    /// For a feature that is larger than a cell, and so has other neighbours.
    template <class Owner, class Method>
    void Start(Owner* owner, CellList neighbours, Method onMatched) {
        Join(owner, std::move(neighbours), [owner, onMatched](Match3BoardPiece& neighbour, NormalTile& tile) {
            if constexpr (std::is_invocable_v<Method, Owner*>) {
                (owner->*onMatched)();
            } else {
                (owner->*onMatched)(neighbour, tile);
            }
        });
    }
    void Stop();

    /// The cells being watched, clockwise from the top.
    const CellList& Cells() const { return cells; }

private:
    using Handler = std::function<void(Match3BoardPiece&, NormalTile&)>;

    void Join(Component* owner, CellList neighbours, const Handler& onMatched);

    const Component* listener = nullptr;
    CellList cells;
};

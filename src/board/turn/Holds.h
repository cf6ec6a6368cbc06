#pragma once

#include <functional>

#include "core/utilities/Hold.h"
#include "engine/base/Ref.h"

class AbstractTile;
class Match3BoardPiece;

/// Counts up on the target now and returns the step that counts down, which does nothing once the target is gone.
template <class Target, class Count>
std::function<void()> TakeHold(Ref<Target> target, Count count) {
    if (target) count(*target, 1);
    return [target, count] {
        if (target) count(*target, -1);
    };
}

/// Keeps the board from counting as settled, and asks for a settle check on release.
struct BoardHold : Hold {
    BoardHold();
};

/// Keeps the player from swapping; defined beside the swap input.
struct InputHold : Hold {
    InputHold();
};

/// Keeps hints from showing.
struct HintHold : Hold {
    HintHold();
};

/// Keeps tiles from falling into the cell.
struct CellBlock : Hold {
    explicit CellBlock(Match3BoardPiece& cell);
};

/// Keeps tiles from falling out of the cell.
struct CellLock : Hold {
    explicit CellLock(Match3BoardPiece& cell);
};

/// Marks a tile as in use by a feature, so that the others leave it alone.
struct TileLock : Hold {
    explicit TileLock(AbstractTile& tile);
};

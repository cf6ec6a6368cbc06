#pragma once

#include "board/grid/BoardCoord.h"

/// The side from which a wave tile was hit, and away from which its wave rolls. `Horizontal` and `Vertical` are hits
/// by a line, whose side is still to be chosen.
NAMED_ENUM(WaveTileSides, Top, Right, Bottom, Left, Count, Horizontal, Vertical, None);

constexpr bool IsOneSide(WaveTileSides side) { return side < WaveTileSides::Count; }

/// For the four links that cross an edge of the cell.
constexpr WaveTileSides SideAt(LinkType link) { return static_cast<WaveTileSides>(static_cast<int>(link) / 2); }

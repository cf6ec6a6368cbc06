#pragma once

#include <optional>
#include <string>

#include "board/turn/Match3BoardGameLogic.h"
#include "playtest/Playtest.h"

/// Two neighbouring cells; the finger goes from the first to the second.
struct Swap {
    bool operator==(const Swap&) const = default;

    BoardCoord from;
    BoardCoord to;
};

/// What a player could tell of the level in play, and how they would reach its board.
namespace LevelSight {

/// The class of the level's state; empty outside a level.
std::string State();
bool HasBoard();
/// Throws when there is no board.
Match3BoardGameLogic& Logic();
/// Nothing on a timer level.
std::optional<int> MovesLeft();

/// The board is at rest and would take a swap.
bool TakesMoves();
bool IsWon();
/// Won, lost or left; a level whose offer of more moves is up counts as lost.
bool IsOver();
/// Waits until the board takes moves and no reshuffle is about to start, or the level is over.
void AwaitStable(Playtest& game);
/// Presses Play on the objective panel, and waits until the board is stable.
void Begin(Playtest& game);

/// Throws for a hole or a place off the board.
Vec2 PointOf(BoardCoord position);
/// Drags one tile onto the other, and returns while they are still on their way.
void Drag(Playtest& game, Swap swap);

}  // namespace LevelSight

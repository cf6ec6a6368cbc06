#pragma once

#include <optional>

#include "board/spawning/RuleEntry.h"

/// Keeps a kind of tile coming through the spawners without ever having more than a number of them on the board and
/// queued together.
namespace CappedQueue {

/// Those that wait for a spawner.
int NumQueued(TileType kind);
/// The board's own count of the kind, unless the feature keeps its own.
int NumOnBoardAndQueued(TileType kind, std::optional<int> onBoard = std::nullopt);
/// On the board plus queued below the cap.
bool HasRoom(TileType kind, int cap, std::optional<int> onBoard = std::nullopt);
/// Queues one tile of the entry if there is room and the game is not over; answers whether it did.
bool QueueOne(const RuleEntry& entry, int cap, std::optional<int> onBoard = std::nullopt);

}  // namespace CappedQueue

/*
 * Counts a kind on the board and in the immediate spawn list, and queues another only below a cap.
 */
#include "features/kit/CappedQueue.h"

#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

int CappedQueue::NumQueued(TileType kind) { return Match3BoardGameLogic::Instance()->NumInImmediateSpawnList(kind); }

int CappedQueue::NumOnBoardAndQueued(TileType kind, std::optional<int> onBoard) {
    // The renderer is asked even when onBoard is given, so it must exist either way.
    return onBoard.value_or(Match3BoardRenderer::Instance()->NumSpawnedTiles(kind)) + NumQueued(kind);
}

bool CappedQueue::HasRoom(TileType kind, int cap, std::optional<int> onBoard) {
    // With a cap of 3, two on the board and one queued leave no room.
    return NumOnBoardAndQueued(kind, onBoard) < cap;
}

bool CappedQueue::QueueOne(const RuleEntry& entry, int cap, std::optional<int> onBoard) {
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    if (logic.IsGameOver() || !HasRoom(entry.RuleTileType(), cap, onBoard)) return false;
    logic.AddToImmediateSpawnList(entry);
    return true;
}

/*
 * Decides whether a spawn controller's kind of tile has room, and queues it as a rule with the
 * game logic, which holds the queue. Limits and board conditions are worked out afresh at each
 * call from the tiles on the board plus the queued rules. The level's lose condition is taken
 * once, in OnStart, and the questions about moves, time and the clock read it from there, so they
 * need OnStart to have run.
 */
#include "features/kit/TileSpawnController.h"

#include <algorithm>

#include "board/goals/LoseMoves.h"
#include "board/goals/LoseTimer.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

REGISTER_TYPE(TileSpawnController, Component);

namespace {

int NumOnBoard(TileType tileType) { return Match3BoardRenderer::Instance()->NumSpawnedTiles(tileType); }

int NumQueuedRules(TileType tileType) { return Match3BoardGameLogic::Instance()->NumInImmediateSpawnList(tileType); }

bool Holds(const BoardCondition& condition) {
    const TileType tileType = condition.ruleEntry.RuleTileType();
    return condition.HoldsFor(NumOnBoard(tileType) + NumQueuedRules(tileType));
}

}  // namespace

void TileSpawnController::Describe(TypeBuilder<TileSpawnController>& type) {
    type.Field("ruleEntry", &TileSpawnController::ruleEntry)
        .Field("maxNumOnBoard", &TileSpawnController::maxNumOnBoard)
        .Field("maxNumInQueue", &TileSpawnController::maxNumInQueue)
        .Field("numOfExecutions", &TileSpawnController::numOfExecutions)
        .Field("spawnProbability", &TileSpawnController::spawnProbability)
        .Field("boardConditions", &TileSpawnController::boardConditions);
}

void TileSpawnController::OnStart() { levelLoseType = Match3BoardGameLogic::Instance()->loseConditions; }

void TileSpawnController::AddToImmediateSpawnList() {
    Match3BoardGameLogic::Instance()->AddToImmediateSpawnList(ruleEntry, numOfExecutions);
}

// A rule is matched by the kind of its first entry alone, whatever the colour. Rules without
// entries stay in the queue; the test for them comes first because front() on an empty list is
// undefined.
void TileSpawnController::HandleOnEndGamePending() {
    const auto isOwnKind = [this](const std::shared_ptr<TileSpawnRule>& rule) {
        return !rule->ruleEntries.empty() && rule->ruleEntries.front().spawnType == ruleEntry.spawnType;
    };
    std::erase_if(Match3BoardGameLogic::Instance()->immediateSpawnList, isOwnKind);
}

bool TileSpawnController::IsMovesLevel() const { return levelLoseType.Is<LoseMoves>(); }

bool TileSpawnController::IsTimerLevel() const { return levelLoseType.Is<LoseTimer>(); }

bool TileSpawnController::IsClockRunning() const { return IsTimerLevel() && !levelLoseType->IsPaused(); }

// With nullopt both IsShortOf and IsPast answer false, so on a level that counts neither moves nor
// seconds no minimum and no limit applies.
std::optional<float> TileSpawnController::InLevelUnit(int moves, float seconds) const {
    if (IsMovesLevel()) return static_cast<float>(moves);
    if (IsTimerLevel()) return seconds;
    return std::nullopt;
}

// A queued rule counts as all the tiles it will make. With numOfExecutions 2, maxNumOnBoard 3 and
// maxNumInQueue 4, one tile on the board and one queued rule give 1 + 2 = 3, which is full, though
// the queue by itself has room.
bool TileSpawnController::IsFull() const {
    const TileType tileType = ruleEntry.RuleTileType();
    const int queued = NumQueuedRules(tileType) * numOfExecutions;
    return NumOnBoard(tileType) + queued >= maxNumOnBoard || queued >= maxNumInQueue;
}

bool TileSpawnController::AnyConditionHolds(ConditionType conditionType) const {
    return std::ranges::any_of(boardConditions, [&](const BoardCondition& condition) {
        return condition.conditionType == conditionType && Holds(condition);
    });
}

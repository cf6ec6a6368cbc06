#pragma once

#include "engine/world/Component.h"
#include "features/kit/BoardCondition.h"

class AbstractLoseCondition;

/// What both spawn controllers have: a kind of tile that they queue for the spawners, and limits and conditions on it.
class TileSpawnController : public Component {
public:
    static void Describe(TypeBuilder<TileSpawnController>& type);

    void AddBoardCondition(const BoardCondition& condition) { boardConditions.push_back(condition); }
    /// Withdraws the queued rules of its kind.
    void HandleOnEndGamePending();

    RuleEntry ruleEntry;
    /// Queued tiles count too.
    int maxNumOnBoard = 3;
    int maxNumInQueue = 1;
    /// The tiles that one queued rule makes.
    int numOfExecutions = 1;
    /// In percent.
    float spawnProbability = 50;

protected:
    /// As a limit on moves or seconds, it is never passed.
    static constexpr int never = -1;

    void OnStart() override;

    virtual void AddToImmediateSpawnList();

    bool IsMovesLevel() const;
    bool IsTimerLevel() const;
    bool IsClockRunning() const;
    /// Whichever of the two the level's limit counts in; nothing if it counts neither.
    std::optional<float> InLevelUnit(int moves, float seconds) const;
    static bool IsShortOf(std::optional<float> elapsed, int minimum) { return elapsed && *elapsed < minimum; }
    static bool IsPast(std::optional<float> elapsed, int limit) {
        return elapsed && limit != never && *elapsed > limit;
    }

    /// The board or the queue has as many of the kind as it may.
    bool IsFull() const;
    bool AnyConditionHolds(ConditionType conditionType) const;

    Ref<AbstractLoseCondition> levelLoseType;

private:
    std::vector<BoardCondition> boardConditions;
};

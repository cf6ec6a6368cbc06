/*
 * Adds the "Roses(" goal to the level grammar, checks it against the level and counts roses as
 * they arrive. RoseTile keeps itself out of the usual goal counting, so its static arrival event,
 * heard from OnStart to OnDestroy, is what moves this goal on.
 */
#include "features/objects/rose/WinDestroyTilesRose.h"

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "engine/Engine.h"
#include "features/objects/rose/RoseTile.h"

REGISTER_TYPE(WinDestroyTilesRose, FeatureGoal);

namespace {

constexpr TileSpawnType roseKind = TileSpawnType::RoseTile;

Ref<AbstractWinCondition> CreateWinDestroyTilesRose(SceneObject& object, const LevelData& /*level*/,
                                                    const Token& token) {
    return FeatureGoal::AddTo<WinDestroyTilesRose>(object, roseKind, token.Int(0));
}

void CheckWinDestroyTilesRose(const LevelData& level, const Token& token) {
    // Roses(0) and negative numbers are rejected while the level is validated; Roses(1) is the
    // smallest goal.
    if (token.Int(0) < 1) throw LevelFormatError("a rose goal needs at least one rose");
    // Looks for the kind alone; the number placed is not compared with the number asked for.
    if (!level.GetLevelTiles().contains(roseKind)) throw LevelFormatError("the level places no rose");
}

const GrammarEntry roseGoal{GoalRow{.rank = 60,
                                    .words = {"Roses("},
                                    .arguments = {Argument::Integer},
                                    .create = CreateWinDestroyTilesRose,
                                    .validate = CheckWinDestroyTilesRose}};

}  // namespace

void WinDestroyTilesRose::OnStart() {
    FeatureGoal::OnStart();
    RoseTile::OnRoseTileReachedObjective.Subscribe(this, &WinDestroyTilesRose::HandleOnRoseTileReachedObjective);
}

void WinDestroyTilesRose::OnDestroy() {
    // The event is static and outlives this goal, so the handler must be removed before the goal
    // goes.
    RoseTile::OnRoseTileReachedObjective.Unsubscribe(this, &WinDestroyTilesRose::HandleOnRoseTileReachedObjective);
    FeatureGoal::OnDestroy();
}

void WinDestroyTilesRose::HandleOnRoseTileReachedObjective(RoseTile& rose) {
    if (!Scenes::IsUnloading()) CountOne(rose.WorldPosition());
}

FeatureGoal::Labels WinDestroyTilesRose::GetLabels() const {
    return {.thumbnail = "rose_goal",
            .objectiveKey = "WIN_OBJECTIVE_ROSES",
            .loseReasonKey = "LOSE_OBJECTIVE_ROSES",
            .levelType = "Rose"};
}

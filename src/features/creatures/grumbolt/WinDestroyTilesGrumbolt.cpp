/*
 * Adds the "Grumbolts(" goal to the level grammar and supplies its picture, text keys and level
 * type, while the rest of its behaviour comes from FeatureGoal.
 */
#include "features/creatures/grumbolt/WinDestroyTilesGrumbolt.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"

REGISTER_TYPE(WinDestroyTilesGrumbolt, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyTilesGrumbolt(SceneObject& object, const LevelData& /*level*/,
                                                        const Token& token) {
    // The token's only number is the amount to remove, so Grumbolts(5) asks for five.
    return FeatureGoal::AddTo<WinDestroyTilesGrumbolt>(object, TileSpawnType::GrumboltTile, token.Int(0));
}

const GrammarEntry grumboltGoal{GoalRow{
    .rank = 48, .words = {"Grumbolts("}, .arguments = {Argument::Count}, .create = CreateWinDestroyTilesGrumbolt}};

}  // namespace

FeatureGoal::Labels WinDestroyTilesGrumbolt::GetLabels() const {
    return {.thumbnail = "tile_grumbolt",
            .objectiveKey = "WIN_OBJECTIVE_GRUMBOLTS",
            .loseReasonKey = "LOSE_OBJECTIVE_GRUMBOLTS",
            .levelType = "Grumbolt"};
}

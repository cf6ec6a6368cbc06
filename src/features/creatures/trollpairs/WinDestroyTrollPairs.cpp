/*
 * Sets up the goal for troll couples from a level text's "TrollPairs(" entry and names its texts
 * and picture. The counting is left to FeatureGoal, as nothing here overrides it.
 */
#include "features/creatures/trollpairs/WinDestroyTrollPairs.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"

REGISTER_TYPE(WinDestroyTrollPairs, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyTrollPairs(SceneObject& object, const LevelData& /*level*/,
                                                     const Token& token) {
    // The number is in trolls, not couples: five couples need a count of 10.
    return FeatureGoal::AddTo<WinDestroyTrollPairs>(object, TileSpawnType::TrollPairsTile, token.Int(0));
}

const GrammarEntry pairsGoal{GoalRow{
    .rank = 43, .words = {"TrollPairs("}, .arguments = {Argument::Count}, .create = CreateWinDestroyTrollPairs}};

}  // namespace

FeatureGoal::Labels WinDestroyTrollPairs::GetLabels() const {
    return {.thumbnail = "tile_trollpair_girl",
            .objectiveKey = "WIN_OBJECTIVE_TROLL_PAIRS",
            .loseReasonKey = "LOSE_OBJECTIVE_TROLL_PAIRS",
            .levelType = "TrollPairs"};
}

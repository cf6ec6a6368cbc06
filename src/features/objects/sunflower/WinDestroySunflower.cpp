#include "features/objects/sunflower/WinDestroySunflower.h"

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "engine/Engine.h"

REGISTER_TYPE(WinDestroySunflower, FeatureGoal);

namespace {

constexpr TileSpawnType kind = TileSpawnType::SunflowerTile;

Ref<AbstractWinCondition> CreateGoal(SceneObject& object, const LevelData& /*level*/, const Token& token) {
    return FeatureGoal::AddTo<WinDestroySunflower>(object, kind, token.Int(0));
}

void CheckGoal(const LevelData& level, const Token& token) {
    if (token.Int(0) < 1) throw LevelFormatError("a sunflower goal needs at least one sunflower");
    if (!level.GetLevelTiles().contains(kind)) throw LevelFormatError("the level places no sunflower");
}

const GrammarEntry sunflowerGoal{GoalRow{.rank = 62,
                                         .words = {"Sunflowers("},
                                         .arguments = {Argument::Integer},
                                         .create = CreateGoal,
                                         .validate = CheckGoal}};

}  // namespace

FeatureGoal::Labels WinDestroySunflower::GetLabels() const {
    return {.thumbnail = "sunflower_goal",
            .objectiveKey = "WIN_OBJECTIVE_SUNFLOWERS",
            .loseReasonKey = "LOSE_OBJECTIVE_SUNFLOWERS",
            .levelType = "Sunflower"};
}

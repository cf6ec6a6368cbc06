/*
 * Connects the sunflower goal to the level text. The row reads the count in "Sunflowers(", the
 * check refuses a level that cannot be right, and the create function hands kind and count to
 * FeatureGoal, which this class gives its picture and text keys.
 */
#include "features/objects/sunflower/WinDestroySunflower.h"

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "engine/Engine.h"

REGISTER_TYPE(WinDestroySunflower, FeatureGoal);

namespace {

constexpr TileSpawnType sunflowerKind = TileSpawnType::SunflowerTile;

Ref<AbstractWinCondition> CreateWinDestroySunflower(SceneObject& object, const LevelData& /*level*/,
                                                    const Token& token) {
    return FeatureGoal::AddTo<WinDestroySunflower>(object, sunflowerKind, token.Int(0));
}

// Refuses a level by throwing. A count of 0 fails and 1 passes; for the tiles, it is enough that
// the kind is present, and their number is not compared with the count.
void CheckWinDestroySunflower(const LevelData& level, const Token& token) {
    if (token.Int(0) < 1) throw LevelFormatError("a sunflower goal needs at least one sunflower");
    if (!level.GetLevelTiles().contains(sunflowerKind)) throw LevelFormatError("the level places no sunflower");
}

const GrammarEntry sunflowerGoal{GoalRow{.rank = 62,
                                         .words = {"Sunflowers("},
                                         .arguments = {Argument::Integer},
                                         .create = CreateWinDestroySunflower,
                                         .validate = CheckWinDestroySunflower}};

}  // namespace

FeatureGoal::Labels WinDestroySunflower::GetLabels() const {
    return {.thumbnail = "sunflower_goal",
            .objectiveKey = "WIN_OBJECTIVE_SUNFLOWERS",
            .loseReasonKey = "LOSE_OBJECTIVE_SUNFLOWERS",
            .levelType = "Sunflower"};
}

/*
 * Turns a "Stars(" entry of the level text into a goal on star tiles, passing on its one argument,
 * and supplies the goal's label keys.
 */
#include "features/objects/star/WinDestroyStarTiles.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"

REGISTER_TYPE(WinDestroyStarTiles, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyStarTiles(SceneObject& object, const LevelData& /*level*/,
                                                    const Token& token) {
    return FeatureGoal::AddTo<WinDestroyStarTiles>(object, TileSpawnType::StarTile, token.Int(0));
}

const GrammarEntry starGoal{
    GoalRow{.rank = 60, .words = {"Stars("}, .arguments = {Argument::Count}, .create = CreateWinDestroyStarTiles}};

}  // namespace

void WinDestroyStarTiles::RaiseForceScoreUpdate() {
    // Without an entry there is no front to raise, and the win check and base update are skipped
    // too.
    if (destroyTiles.empty()) return;
    // Raised before CheckWin, so a current of 3 is checked as 4.
    ++destroyTiles.front().current;
    CheckWin();
    FeatureGoal::RaiseForceScoreUpdate();
}

FeatureGoal::Labels WinDestroyStarTiles::GetLabels() const {
    return {.thumbnail = "tile_star",
            .objectiveKey = "WIN_OBJECTIVE_STARS",
            .loseReasonKey = "LOSE_OBJECTIVE_STARS",
            .levelType = "StarTile"};
}

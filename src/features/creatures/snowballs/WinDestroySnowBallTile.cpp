/*
 * Counts broken snowballs as a goal of the level. A level text's "SnowBalls(" entry creates it
 * with the number wanted, and progress comes from calls of RaiseForceScoreUpdate, one snowball a
 * call.
 */
#include "features/creatures/snowballs/WinDestroySnowBallTile.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"

REGISTER_TYPE(WinDestroySnowBallTile, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroySnowBallTile(SceneObject& object, const LevelData& /*level*/,
                                                       const Token& token) {
    return FeatureGoal::AddTo<WinDestroySnowBallTile>(object, TileSpawnType::SnowBallTile, token.Int(0));
}

const GrammarEntry snowBallGoal{GoalRow{
    .rank = 40, .words = {"SnowBalls("}, .arguments = {Argument::Count}, .create = CreateWinDestroySnowBallTile}};

}  // namespace

void WinDestroySnowBallTile::RaiseForceScoreUpdate() {
    // Taking front() of an empty list would be undefined, so without an entry the call ends here.
    if (destroyTiles.empty()) return;
    ++destroyTiles.front().current;
    // Checked after the count went up, so that the last snowball can win.
    CheckWin();
    FeatureGoal::RaiseForceScoreUpdate();
}

FeatureGoal::Labels WinDestroySnowBallTile::GetLabels() const {
    return {.thumbnail = "tile_snowball",
            .objectiveKey = "WIN_OBJECTIVE_SNOWBALLS",
            .loseReasonKey = "LOSE_OBJECTIVE_SNOWBALLS",
            .levelType = "SnowBall"};
}

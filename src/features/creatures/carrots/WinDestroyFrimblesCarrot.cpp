/*
 * Registers the level-text word for the carrot goal and keeps its tally. The word's count is
 * handed to FeatureGoal::AddTo when the goal is created, and in this class progress comes solely
 * from RaiseForceScoreUpdate, because OnTileDestroyed is overridden to do nothing.
 */
#include "features/creatures/carrots/WinDestroyFrimblesCarrot.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"

REGISTER_TYPE(WinDestroyFrimblesCarrot, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyFrimblesCarrot(SceneObject& object, const LevelData& /*level*/,
                                                         const Token& token) {
    return FeatureGoal::AddTo<WinDestroyFrimblesCarrot>(object, TileSpawnType::FrimblesCarrotTile, token.Int(0));
}

const GrammarEntry carrotGoal{GoalRow{.rank = 47,
                                      .words = {"FrimbleCarrots("},
                                      .arguments = {Argument::Count},
                                      .create = CreateWinDestroyFrimblesCarrot}};

}  // namespace

void WinDestroyFrimblesCarrot::RaiseForceScoreUpdate() {
    // With no entry there is nothing to count, and the base update is skipped as well. Otherwise
    // the tally rises before CheckWin, so that the check sees the carrot just added.
    if (destroyTiles.empty()) return;
    ++destroyTiles.front().current;
    CheckWin();
    FeatureGoal::RaiseForceScoreUpdate();
}

FeatureGoal::Labels WinDestroyFrimblesCarrot::GetLabels() const {
    return {.thumbnail = "tile_carrot",
            .objectiveKey = "WIN_OBJECTIVE_FRIMBLE_CARROTS",
            .loseReasonKey = "LOSE_OBJECTIVE_FRIMBLE_CARROTS",
            .levelType = "FrimblesCarrot"};
}

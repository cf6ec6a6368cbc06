/*
 * Registers the honey goal, builds it from its row in the level text, and raises its count by one
 * on each call of RaiseForceScoreUpdate.
 */
#include "features/creatures/bees/WinDestroyHoneyBee.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"

REGISTER_TYPE(WinDestroyHoneyBee, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyHoneyBee(SceneObject& object, const LevelData& /*level*/,
                                                   const Token& token) {
    return FeatureGoal::AddTo<WinDestroyHoneyBee>(object, TileSpawnType::BeeTile, token.Int(0));
}

const GrammarEntry honeyGoal{
    GoalRow{.rank = 44, .words = {"Honey("}, .arguments = {Argument::Count}, .create = CreateWinDestroyHoneyBee}};

}  // namespace

void WinDestroyHoneyBee::RaiseForceScoreUpdate() {
    // The next line reads the front entry, so a goal without entries has to leave here.
    if (destroyTiles.empty()) return;
    // The count rises before the check, so that the call which takes it from 9 to 10 is the one
    // whose check sees 10.
    ++destroyTiles.front().current;
    CheckWin();
    FeatureGoal::RaiseForceScoreUpdate();
}

FeatureGoal::Labels WinDestroyHoneyBee::GetLabels() const {
    return {.thumbnail = "cell_honey",
            .objectiveKey = "WIN_OBJECTIVE_HONEY",
            .loseReasonKey = "LOSE_OBJECTIVE_HONEY",
            .levelType = "HoneyBee"};
}

/*
 * Adds the blizzard goal to the level grammar and gives it its own texts, while the goal's
 * workings come from WinDestroyTilesFrost.
 */
#include "features/covers/blizzard/WinDestroyTilesBlizzard.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"
#include "localisation/Localization.h"

REGISTER_TYPE(WinDestroyTilesBlizzard, WinDestroyTilesFrost);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyTilesBlizzard(SceneObject& object, const LevelData& /*level*/,
                                                        const Token& /*token*/) {
    return object.AddComponent<WinDestroyTilesBlizzard>();
}

const GrammarEntry blizzardGoal{GoalRow{.rank = 22, .words = {"Blizzard("}, .create = CreateWinDestroyTilesBlizzard}};

}  // namespace

std::string WinDestroyTilesBlizzard::GetLoseReason() const {
    // Once the frost goal is met the loss has another cause, so the score goal's reason is given
    // instead.
    return IsCompleted(0) ? WinScore::GetLoseReason() : Localization::GetString("LOSE_OBJECTIVE_BLIZZARD");
}

std::string WinDestroyTilesBlizzard::GetObjectiveString() const {
    return Localization::GetString("WIN_OBJECTIVE_BLIZZARD");
}

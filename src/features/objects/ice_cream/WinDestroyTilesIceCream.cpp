/*
 * Adds the level goal of completing a number of ice cream cones, by tying its word in the level
 * text to a FeatureGoal on the cone tile kind and supplying the keys for its texts and icon.
 */
#include "features/objects/ice_cream/WinDestroyTilesIceCream.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"

REGISTER_TYPE(WinDestroyTilesIceCream, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyTilesIceCream(SceneObject& object, const LevelData& /*level*/,
                                                        const Token& token) {
    // The row below declares a single argument, the count, hence index 0.
    return FeatureGoal::AddTo<WinDestroyTilesIceCream>(object, TileSpawnType::IceCreamConeTile, token.Int(0));
}

const GrammarEntry coneGoal{
    GoalRow{.rank = 62, .words = {"Cones("}, .arguments = {Argument::Count}, .create = CreateWinDestroyTilesIceCream}};

}  // namespace

FeatureGoal::Labels WinDestroyTilesIceCream::GetLabels() const {
    return {.thumbnail = "tile_cone_icon_red",
            .objectiveKey = "WIN_OBJECTIVE_CONES",
            .loseReasonKey = "LOSE_OBJECTIVE_CONES",
            .levelType = "IceCream"};
}

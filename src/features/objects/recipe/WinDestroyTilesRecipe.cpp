/*
 * Lets level text ask for a number of recipes through a "Recipes(" row; the class itself overrides
 * nothing but its labels and leaves the rest to FeatureGoal.
 */
#include "features/objects/recipe/WinDestroyTilesRecipe.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"

REGISTER_TYPE(WinDestroyTilesRecipe, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyTilesRecipe(SceneObject& object, const LevelData& /*level*/,
                                                      const Token& token) {
    // The row's first argument is the number wanted, so a count of 12 makes a goal of 12
    // RecipeTile.
    return FeatureGoal::AddTo<WinDestroyTilesRecipe>(object, TileSpawnType::RecipeTile, token.Int(0));
}

const GrammarEntry recipeGoal{
    GoalRow{.rank = 61, .words = {"Recipes("}, .arguments = {Argument::Count}, .create = CreateWinDestroyTilesRecipe}};

}  // namespace

FeatureGoal::Labels WinDestroyTilesRecipe::GetLabels() const {
    return {.thumbnail = "tile_recipe_icon",
            .objectiveKey = "WIN_OBJECTIVE_RECIPES",
            .loseReasonKey = "LOSE_OBJECTIVE_RECIPES",
            .levelType = "Recipe"};
}

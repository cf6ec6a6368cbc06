#pragma once

#include <vector>

#include "board/spawning/RuleEntry.h"
#include "engine/types/TypeBuilder.h"

/// One ingredient of a recipe, or one colour's share of the draw: a kind and colour of tile, with a count.
struct RecipeColorDistribution {
    static void Describe(TypeBuilder<RecipeColorDistribution>& type);

    RuleEntry ruleEntry;
    /// In a recipe the tiles needed; in the distribution the colour's share in percent.
    int target = 0;
    /// 0 for the manager's own bounds; the upper one is excluded.
    int minIngredientNum = 0;
    int maxIngredientNum = 0;
    int current = 0;
    float diffToTarget = 0;
};

using Recipe = std::vector<RecipeColorDistribution>;

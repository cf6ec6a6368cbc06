#pragma once

#include "board/grid/Match3BoardPiece.h"
#include "features/objects/recipe/RecipeColorDistribution.h"

class RecipeTile;
class Sprite;

/// The picture of an ingredient on a card.
struct RecipeMaterial {
    static void Describe(TypeBuilder<RecipeMaterial>& type);

    RuleEntry ruleEntry;
    AssetRef<Sprite> material;
};

/// Draws each card's recipe, and puts the next card somewhere else on the board once one is complete, until the goal
/// needs no more.
class RecipeManager : public Component {
public:
    static void Describe(TypeBuilder<RecipeManager>& type);

    /// Made from the shipped template when the level has none.
    static Ref<RecipeManager> Instance();

    void TryRespawnRecipe(RecipeTile& previousRecipe);
    Recipe CreateNewRecipe();
    void AssignDefaultIngredientsDistribution();
    /// None when no spot on the board will take a card.
    Ref<Match3BoardPiece> FindValidRecipeLocationOnBoard();
    bool IsValidSpotForRecipe(const Ref<Match3BoardPiece>& cell) const;
    bool IsValidBoardPieceForRecipe(const Ref<Match3BoardPiece>& cell) const;
    /// Empties the cells that the card still stands on, and no others.
    void ClearPreviousRecipeBoardPieces(RecipeTile* previousRecipe);
    void DestroyReplacedTile(const Ref<NormalTile>& tile);
    AssetRef<Sprite> FindMaterialForIngredient(const RuleEntry& ruleEntry) const;
    static bool IsIngredientMatch(const RecipeColorDistribution& ingredient, const NormalTile& tile);

    Recipe initialRecipe;
    Recipe currentRecipe;
    std::vector<BoardCoord> preferredRecipeLocations;
    bool cycleThroughPreferredList = true;
    Recipe targetColorsDistribution;
    std::vector<RecipeMaterial> recipeMaterials;
    int minColorsPerRecipe = 2;
    int maxColorsPerRecipe = 3;
    int minTargetsPerColor = 3;
    int maxTargetsPerColor = 10;
    int targetMedianCount = 16;
    int preferredIndex = 0;
    bool isGameActive = false;
    int objectiveProgress = 0;
    int totalTargetsCount = 0;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void HandleOnStartGame() { isGameActive = true; }

    static inline Ref<RecipeManager> instance;
};

/*
 * Plays small boards on which a card two cells tall counts destroyed tiles by colour, and checks
 * its labels, its departure and where the next card goes. Apart from the test of preferred cells,
 * the tests start with a card at (0,0); those that count hits then use Give to swap its recipe for
 * a known one. RecipeManager is reached through its instance, and its fields are written directly
 * to set up a draw. The counters from CountOf are references that go on counting, so they are
 * taken before the action they measure.
 */
#include "board/goals/WinConditionList.h"
#include "engine/text/TextRenderer.h"
#include "features/objects/recipe/RecipeManager.h"
#include "features/objects/recipe/RecipeTile.h"
#include "features/objects/recipe/WinDestroyTilesRecipe.h"
#include "support/board/BoardTest.h"
#include "ui/TutorialHooks.h"

namespace {

class Recipes : public BoardTest {
protected:
    // Builds an ingredient tied to one colour: the selection is set to ColorBased and randomColor
    // is switched off, so the colour passed in is the one that counts. The current count is left
    // at its default.
    static RecipeColorDistribution Ingredient(TileColorType color, int target) {
        RecipeColorDistribution ingredient;
        ingredient.ruleEntry = RuleEntry(TileSpawnType::NormalTile, color);
        ingredient.ruleEntry.colorSelection = ColorSelectionMethod::ColorBased;
        ingredient.ruleEntry.randomColor = false;
        ingredient.target = target;
        return ingredient;
    }
    static Ref<RecipeTile> CardAt(BoardCoord position) { return TileAt(position).As<RecipeTile>(); }
    // Replaces the recipe first and sets up the labels after it, so that label slots follow the
    // order of the new ingredients. It can be called in mid-game, as the second card of the goal
    // test shows.
    static void Give(const Ref<RecipeTile>& card, Recipe recipe) {
        card->recipe = std::move(recipe);
        card->SetupIconsAndLabels();
    }
    // The text is what is still missing, not what was collected: a target of 9 with 3 collected
    // reads "6".
    static std::string Label(const Ref<RecipeTile>& card, int slot) { return card->labels.at(slot)->Text(); }
};

TEST_F(Recipes, ACardStandsOnTwoCellsAndCountsItsIngredientsWhereverTheyGo) {
    Start({"P R G B", ". R Y O", "G B R Y", "R Y G B"}, {.specials = "Tile(0,0,RecipeTile,None)"});
    const Ref<RecipeTile> card = CardAt({0, 0});
    ASSERT_TRUE(card);
    EXPECT_EQ(TileAt({1, 0}), card) << "it covers the cell below too";
    EXPECT_TRUE(Cell({1, 0}).IsBlocked());
    // Twice the same ingredient: one red counts for both.
    Give(card,
         {Ingredient(TileColorType::Red, 3), Ingredient(TileColorType::Red, 9), Ingredient(TileColorType::Blue, 1)});
    // The red from (2,2) joins those at (0,1) and (1,1), so column 1 holds three reds. Both red
    // ingredients get all three: 3 - 3 = 0 and 9 - 3 = 6, while blue still lacks 1 and keeps the
    // card unfinished.
    Swap({2, 2}, {2, 1});
    EXPECT_EQ(Label(card, 0), "0");
    EXPECT_EQ(Label(card, 1), "6");
    EXPECT_EQ(Label(card, 2), "1");
    EXPECT_FALSE(card->isFinished);

    // Row 3 holds one more red at (3,0), and the line tile is red itself, so reds go on being
    // destroyed after the first ingredient is complete.
    Factory().SpawnSpecificTileAt({3, 3}, TileSpawnType::RowDestroyTile, TileColorType::Red)->Destroy();
    Settle();
    EXPECT_EQ(Label(card, 0), "0") << "a label never goes below nothing";
    // The count stops at its target of 3, which is what keeps the label from going negative.
    EXPECT_EQ(card->recipe[0].current, 3);
    EXPECT_LT(card->recipe[1].current, card->recipe[1].target + 1);
    EXPECT_TRUE(card->IsInPlace()) << "a line passes it by";
}

// The goal wants two: the first card puts the next one elsewhere, the second none, and its cells are left empty.
TEST_F(Recipes, ACompleteCardFliesToTheGoalAndTheManagerPlacesTheNextUntilTheGoalIsMet) {
    Start({"P R G B Y", ". R Y O G", "G B R Y O", "R Y G B P"},
          {.win = "Recipes(2)", .specials = "Tile(0,0,RecipeTile,None)"});
    const Ref<RecipeTile> first = CardAt({0, 0});
    const int& created = CountOf(RecipeTile::OnRecipeTileCreated);
    const int& completed = CountOf(RecipeTile::OnRecipeTileCompleted);
    // With a target of one red, the single hit on (1,1) completes the card.
    Give(first, {Ingredient(TileColorType::Red, 1)});
    Hit({1, 1});
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(created, 1);
    // A Ref tests false once its object is gone, so this shows that the old card was really
    // removed and not just taken off the grid.
    EXPECT_FALSE(first);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 2");
    const Ref<RecipeTile> second = FindComponent<RecipeTile>();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->IsInPlace());
    // The position of a card is that of its upper cell; the same card must also be found one row
    // further down.
    EXPECT_EQ(TileAt(second->BoardPiece()->BoardPosition() + BoardCoord{1, 0}), second);
    EXPECT_FALSE(second->recipe.empty());
    EXPECT_EQ(FindLooseEnds(), std::vector<std::string>{});

    Give(second, {Ingredient(TileColorType::Yellow, 1)});
    // Read before the hit, because the card has left the board by the time the position is needed.
    const BoardCoord top = second->topBoardPiece->BoardPosition();
    // The board has changed by now, so a yellow tile is searched for instead of named by its cell.
    // One is enough for a target of 1, and the loop stops there because the hit changes the board
    // again.
    for (const Ref<NormalTile>& tile : Logic().Board().Tiles()) {
        if (tile->TileColor() == TileColorType::Yellow && tile->IsPlain()) {
            Hit(tile->BoardPiece()->BoardPosition());
            break;
        }
    }
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(created, 1) << "the goal needs no third";
    EXPECT_FALSE(FindComponent<RecipeTile>());
    EXPECT_NE(TileAt(top).As<RecipeTile>(), second);
    EXPECT_TRUE(Logic().IsWinReported());
}

TEST_F(Recipes, WithoutAGoalACompleteCardLeavesAndNoneComesAfterIt) {
    Start({"P R G", ". Y O", "G B R"}, {.specials = "Tile(0,0,RecipeTile,None)"});
    Give(CardAt({0, 0}), {Ingredient(TileColorType::Red, 1)});
    const int& created = CountOf(RecipeTile::OnRecipeTileCreated);
    Hit({0, 1});
    EXPECT_EQ(created, 0);
    EXPECT_FALSE(FindComponent<RecipeTile>());
    EXPECT_EQ(FindLooseEnds(), std::vector<std::string>{});
}

// Nowhere else is free: the next card takes the old card's own place.
TEST_F(Recipes, WithNoOtherSpotTheNextCardTakesTheOldOnesPlace) {
    Start({"P X", ". X", "R X"}, {.win = "Recipes(3)", .specials = "Tile(0,0,RecipeTile,None)"});
    const Ref<RecipeTile> first = CardAt({0, 0});
    Give(first, {Ingredient(TileColorType::Red, 1)});
    Hit({2, 0});
    const Ref<RecipeTile> next = CardAt({0, 0});
    ASSERT_TRUE(next);
    // The place is the same but the object is not: a new card was made and the old one was not
    // filled again.
    EXPECT_NE(next, first);
    EXPECT_EQ(TileAt({1, 0}), next);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 3");
}

TEST_F(Recipes, ARecipeHasNoMoreIngredientsThanColoursAndEachCardCountsOnItsOwnCopy) {
    Start({"P R G", ". G R", "G R G"}, {.maxColors = 3, .specials = "Tile(0,0,RecipeTile,None)"});
    const Ref<RecipeManager> manager = RecipeManager::Instance();
    // Asks for at least 5 colours on a board of 3, so the limit has to come from the board's
    // colours.
    manager->minColorsPerRecipe = 5;
    manager->maxColorsPerRecipe = 6;
    manager->objectiveProgress = 1;
    manager->targetColorsDistribution.clear();
    // Repeats the draw so that the bounds are checked on many recipes. Targets lie in a half-open
    // range: the minimum can occur, the maximum cannot.
    for (int draw = 0; draw < 20; ++draw) {
        const Recipe recipe = manager->CreateNewRecipe();
        EXPECT_LE(std::ssize(recipe), 3);
        for (const RecipeColorDistribution& ingredient : recipe) {
            EXPECT_GE(ingredient.target, manager->minTargetsPerColor);
            EXPECT_LT(ingredient.target, manager->maxTargetsPerColor);
        }
    }

    // With progress back at 0 the initial recipe is handed out. Its target is 2, so one hit leaves
    // the card unfinished and its count can still be read.
    manager->objectiveProgress = 0;
    manager->initialRecipe = {Ingredient(TileColorType::Red, 2)};
    const Ref<RecipeTile> card = CardAt({0, 0});
    Give(card, manager->CreateNewRecipe());
    Hit({0, 1});
    EXPECT_EQ(card->recipe[0].current, 1);
    EXPECT_EQ(manager->initialRecipe[0].current, 0) << "the manager's recipe is not the card's";
}

TEST_F(Recipes, NewCardsGoToThePreferredCellsInTurn) {
    Start({"R G B Y", "G B Y R", "B Y R G"});
    const Ref<RecipeManager> manager = RecipeManager::Instance();
    manager->preferredRecipeLocations = {{0, 0}, {0, 1}, {1, 2}};
    std::vector<BoardCoord> chosen;
    for (int card = 0; card < 4; ++card) chosen.push_back(manager->FindValidRecipeLocationOnBoard()->BoardPosition());
    // The turn moves on before a cell is picked, so the second entry comes first and the list
    // wraps round after the third. The calls merely choose a cell and place no card, which is why
    // (0,1) can come up again.
    EXPECT_EQ(chosen, (std::vector<BoardCoord>{{0, 1}, {1, 2}, {0, 0}, {0, 1}}));

    manager->preferredRecipeLocations = {{2, 0}};
    // Row 2 is the last row, so a card there would have no lower cell. The fallback has to give
    // row 0 or 1.
    EXPECT_LT(manager->FindValidRecipeLocationOnBoard()->BoardPosition().row, 2) << "no cell below it: any spot";
}

TEST_F(Recipes, ACardStepsBehindThePanelsWhileATutorialShows) {
    Start({"P R G", ". Y O", "G B R"}, {.specials = "Tile(0,0,RecipeTile,None)"});
    const Ref<RecipeTile> card = CardAt({0, 0});
    TutorialHooks::OnTutorialShow.Raise();
    Step();
    EXPECT_EQ(card->Object().Layer(), Layers::Named("BoardTile"));
    TutorialHooks::OnTutorialHide.Raise();
    // Going behind the panels is checked after one step, whereas coming back is given half a
    // second.
    Wait(0.5f);
    EXPECT_EQ(card->Object().Layer(), Layers::Named("OrthographicEffects"));
}

}  // namespace

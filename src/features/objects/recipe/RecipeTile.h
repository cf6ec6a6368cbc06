/*
 * Declares the recipe card together with its tuning values and its state on the board. The tile
 * overrides tie it into attaching, destruction and settling, while the private handlers and
 * routines drive counting, animation and the final flight. The icons, labels and recipe lists are
 * matched by slot, and isFinished marks the change from counting to leaving. Two static events,
 * shared by all cards, announce creation and completion.
 */
#pragma once

#include "board/goals/FlyToObjectiveBehavior.h"
#include "board/tiles/NormalTile.h"
#include "features/kit/TileFootprint.h"
#include "features/objects/recipe/RecipeColorDistribution.h"

class ClipPlayer;
class TextRenderer;

/// A card two cells tall that lists a few ingredients: every tile of a listed kind and colour destroyed anywhere counts
/// one down. Complete, it flies to the goal, and the manager puts the next card somewhere else.
class RecipeTile : public NormalTile {
public:
    static void Describe(TypeBuilder<RecipeTile>& type);

    // Caps the number of ingredients RecipeManager draws. The column heights in
    // AdjustIngredientsVerticalPosition also stop at three, so the two must change together.
    static constexpr int ingredientSlots = 3;
    static constexpr const char* PUMBREL_RECIPE_ANIMATION_IDLE = "v320_PumbrelsRecipe_Idle";
    static constexpr const char* PUMBREL_RECIPE_ANIMATION_WAVE = "v320_PumbrelsRecipe_IdleWave";
    static constexpr const char* PUMBREL_RECIPE_ANIMATION_HAPPY = "v320_PumbrelsRecipe_Happy";

    static inline Event<RecipeTile&> OnRecipeTileCreated;
    static inline Event<RecipeTile&> OnRecipeTileCompleted;

    void SetupRecipe();
    void CreateAdditionalTiles();
    void CreatePiece(const Ref<Match3BoardPiece>& piece);
    void SetupIconsAndLabels();
    void AdjustIngredientsVerticalPosition();
    void AdjustIconMaterialsAndLabelNumbers();
    void SetupAnimations();
    void ChangeAnimation(const std::string& animName);
    void HideRecipeBehindPanels(bool hide);
    static void SetLayerRecursively(SceneObject& object, int layer);
    void RegisterEvents(bool subscribe);
    float FlyToObjective();
    /// Lets go of the blocks on the cells it covers.
    void ReleaseCells() { footprint.Release(); }
    void RaiseOnRecipeTileCreated() { OnRecipeTileCreated.Raise(*this); }
    void RaiseOnRecipeTileCompleted() { OnRecipeTileCompleted.Raise(*this); }

    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    void InitOnAttachedToBoard() override;
    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override;
    Routine ApplyTotalDestroyAndFlyToObjective(Ref<AbstractWinCondition> goal, bool destroyObject) override;
    /// Lines and blasts take it as a target, with no ice; the hit itself does nothing.
    bool Freeze() override { return !IsDestroying(); }
    // True from completion until the flight begins, which covers the delay before take-off.
    bool HoldsSettle() const override { return isFinished && !IsDestroying(); }

    std::vector<Ref<SceneObject>> icons;
    std::vector<Ref<TextRenderer>> labels;
    Ref<ClipPlayer> cachedAnimations;
    float minIdleAnimTime = 10;
    // Each pause before a wave is drawn between these two, in seconds.
    float maxIdleAnimTime = 20;
    Vec3 objectiveLocation = FlyToObjectiveBehavior::objectivesPlace;
    Ref<Match3BoardPiece> topBoardPiece;
    // Null when there is no cell below the card.
    Ref<Match3BoardPiece> bottomBoardPiece;
    Recipe recipe;
    bool isFinished = false;
    float scaleUpDuration = 0.5f;
    // One size for all slots, taken from the first icon. PulseIcon compares against it exactly.
    float baseIngredientScale = 1;
    float ingredientScaleDuration = 0.2f;
    float ingredientScaleFactor = 1.5f;
    float minFlightDuration = 0;
    float maxFlightDuration = 1;
    float delayBeforeFlyToObjective = 0.5f;
    float flyToObjectiveSpeed = 15;
    // In percent of the flight time: at 90 the next card is placed when a tenth of the flight
    // remains.
    float respawnWaitPercentage = 90;
    float lastNotIdleAnimTime = 0;
    float nextIdleAnimTime = 0;

protected:
    void OnDestroy() override;

private:
    void HandleOnTileDestroyed(NormalTile& tile);
    void HandleHide() { HideRecipeBehindPanels(true); }
    void HandleShow() { HideRecipeBehindPanels(false); }
    void HandleOnEndGame(const std::string& /*eventName*/) { HideRecipeBehindPanels(true); }
    void HandleOnPostStableBoard();
    void PulseIcon(int slot);
    Routine Appear();
    Routine Complete();
    Routine MoveToLayer(bool hide);
    Routine WatchIdle();
    Routine BackToIdle(float delay);

    // Offsets from the card's own cell; the second entry is the cell below.
    TileFootprint footprint{{{0, 0}, {1, 0}}};
    // Lets RegisterEvents know whether there is anything to remove.
    bool areEventsRegistered = false;
};

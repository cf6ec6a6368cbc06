/*
 * Runs a recipe card from its arrival on the board to its flight to the goal. Attaching claims the
 * cell below, registers for events, fills the recipe and starts the appearing animation; destroyed
 * tiles then pass through HandleOnTileDestroyed, which raises the counts and labels. Once all
 * counts are met, Complete sets isFinished, launches the flight, asks RecipeManager for the next
 * card partway through and finally destroys this one. PreDestroy and TileDestroy refuse until both
 * isFinished and isDestructible are set.
 */
#include "features/objects/recipe/RecipeTile.h"

#include "board/moves/BoardShuffleController.h"
#include "board/turn/Holds.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "features/objects/recipe/RecipeManager.h"
#include "ui/TutorialHooks.h"

REGISTER_TYPE(RecipeTile, NormalTile);

namespace {

const SoundRow createdSound{RecipeTile::OnRecipeTileCreated, PooledSound{.id = "recipe_create_sfx"}};
const SoundRow completedSound{RecipeTile::OnRecipeTileCompleted, PooledSound{.id = "recipe_complete_sfx"}};

constexpr float recipeAppearOvershoot = 1.2f;
constexpr float recipeSettleSeconds = 0.2f;
constexpr float showAgainSeconds = 0.25f;
constexpr float recipeFlownScale = 0.2f;

}  // namespace

void RecipeTile::Describe(TypeBuilder<RecipeTile>& type) {
    type.Field("icons", &RecipeTile::icons)
        .Field("labels", &RecipeTile::labels)
        .Field("cachedAnimations", &RecipeTile::cachedAnimations)
        .Field("minIdleAnimTime", &RecipeTile::minIdleAnimTime)
        .Field("maxIdleAnimTime", &RecipeTile::maxIdleAnimTime)
        .Field("objectiveLocation", &RecipeTile::objectiveLocation)
        .Field("recipe", &RecipeTile::recipe)
        .Field("scaleUpDuration", &RecipeTile::scaleUpDuration)
        .Field("ingredientScaleDuration", &RecipeTile::ingredientScaleDuration)
        .Field("ingredientScaleFactor", &RecipeTile::ingredientScaleFactor)
        .Field("minFlightDuration", &RecipeTile::minFlightDuration)
        .Field("maxFlightDuration", &RecipeTile::maxFlightDuration)
        .Field("delayBeforeFlyToObjective", &RecipeTile::delayBeforeFlyToObjective)
        .Field("flyToObjectiveSpeed", &RecipeTile::flyToObjectiveSpeed)
        .Field("respawnWaitPercentage", &RecipeTile::respawnWaitPercentage);
}

RuleEntry RecipeTile::DefaultRuleEntry() const {
    RuleEntry entry(TileSpawnType::RecipeTile, TileColorType::None);
    entry.colorSelection = ColorSelectionMethod::ColorBased;
    entry.randomColor = false;
    return entry;
}

void RecipeTile::InitOnAttachedToBoard() {
    NormalTile::InitOnAttachedToBoard();
    CreateAdditionalTiles();
}

void RecipeTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    RegisterEvents(true);
    // Tries again when the first attempt, made on attaching, found no cell below.
    if (!bottomBoardPiece) CreateAdditionalTiles();
    SetupRecipe();
    SetupAnimations();
    // Raised after SetupRecipe, so listeners get a card whose recipe is already filled.
    RaiseOnRecipeTileCreated();
    StartRoutine(Appear());
}

void RecipeTile::OnDestroy() {
    NormalTile::OnDestroy();
    RegisterEvents(false);
}

// Works out both cells from the card's own piece. Off the board it does nothing, and it may run
// twice, since InitAfterAttachedToBoard repeats it while the bottom cell is missing.
void RecipeTile::CreateAdditionalTiles() {
    topBoardPiece = BoardPiece();
    if (!topBoardPiece) return;
    bottomBoardPiece = topBoardPiece->Bottom();
    CreatePiece(bottomBoardPiece);
    // The card's own piece remains the top cell, from which the lower one is found.
    SetBoardPieceRef(topBoardPiece);
}

void RecipeTile::CreatePiece(const Ref<Match3BoardPiece>& piece) {
    if (!piece) {
        Log::Warning("[RecipeTile] We need a board piece");
        // With no cell below, the two-cell footprint is swapped for a default one before the top
        // cell is occupied.
        footprint = TileFootprint{};
        footprint.Occupy(*topBoardPiece);
        return;
    }
    // A card that is on its way out keeps its flight.
    TileFootprint::TakeCell(*this, *piece);
    footprint.Occupy(*topBoardPiece);
}

void RecipeTile::SetupRecipe() {
    // A card given a recipe beforehand keeps it, and only an empty one draws.
    if (recipe.empty()) recipe = RecipeManager::Instance()->CreateNewRecipe();
    // Fills the manager's record only when it has none, so a later card does not overwrite it from
    // here.
    if (RecipeManager::Instance()->currentRecipe.empty()) RecipeManager::Instance()->currentRecipe = recipe;
    SetupIconsAndLabels();
}

void RecipeTile::SetupIconsAndLabels() {
    // PulseIcon returns icons to this size, so it should be read while the first icon is at rest;
    // in the middle of a pulse the enlarged size would be taken instead.
    if (!icons.empty() && icons.front()) baseIngredientScale = icons.front()->LocalScale().x;
    AdjustIngredientsVerticalPosition();
    AdjustIconMaterialsAndLabelNumbers();
}

void RecipeTile::AdjustIngredientsVerticalPosition() {
    if (icons.empty() || !icons.front() || !icons.front()->Parent()) return;
    const Ref<SceneObject> column = icons.front()->Parent();
    // Indexed by the number of ingredients, so two ingredients put the column at -0.5. The entry
    // at 0 only fills the place, as an empty recipe returns below.
    const float heights[] = {0, -0.8f, -0.5f, -0.3f};
    const size_t count = recipe.size();
    if (count < 1 || count > 3) return;
    Vec3 place = column->LocalPosition();
    place.y = heights[count];
    column->SetLocalPosition(place);
}

// Matches icons, labels and ingredients by slot. Slots past the end of the recipe are switched
// off, and a missing icon or label is passed over without disturbing the others.
void RecipeTile::AdjustIconMaterialsAndLabelNumbers() {
    for (size_t slot = 0; slot < icons.size(); ++slot) {
        const bool isUsed = slot < recipe.size();
        if (icons[slot]) icons[slot]->SetActive(isUsed);
        if (slot < labels.size() && labels[slot]) labels[slot]->Object().SetActive(isUsed);
        if (!isUsed) continue;
        if (icons[slot]) {
            if (const Ref<SpriteRenderer> picture = icons[slot]->GetComponent<SpriteRenderer>()) {
                picture->sprite = RecipeManager::Instance()->FindMaterialForIngredient(recipe[slot].ruleEntry);
            }
        }
        if (slot < labels.size() && labels[slot]) {
            // Shows what is still needed: a target of 5 with 2 counted reads 3, and it does not go
            // below 0.
            labels[slot]->SetText(std::to_string(std::max(0, recipe[slot].target - recipe[slot].current)));
        }
    }
}

void RecipeTile::SetupAnimations() {
    lastNotIdleAnimTime = static_cast<float>(Time::Now());
    nextIdleAnimTime = Random::Range(minIdleAnimTime, maxIdleAnimTime);
    if (cachedAnimations && cachedAnimations->HasClip(PUMBREL_RECIPE_ANIMATION_IDLE)) {
        cachedAnimations->Play(PUMBREL_RECIPE_ANIMATION_IDLE);
    }
    StartRoutine(WatchIdle());
}

// Looks at the clock each frame and waves once the random pause since the last animation has
// passed. ChangeAnimation restarts that pause, and the loop ends when the card starts to be
// destroyed.
Routine RecipeTile::WatchIdle() {
    while (!IsDestroying()) {
        if (IsActiveAndEnabled() && static_cast<float>(Time::Now()) > lastNotIdleAnimTime + nextIdleAnimTime) {
            ChangeAnimation(PUMBREL_RECIPE_ANIMATION_WAVE);
        }
        co_await NextFrame{};
    }
}

void RecipeTile::ChangeAnimation(const std::string& animName) {
    if (!cachedAnimations) return;
    // The pause restarts even if the clip is missing; otherwise WatchIdle would ask for the wave
    // again on every frame.
    lastNotIdleAnimTime = static_cast<float>(Time::Now());
    nextIdleAnimTime = Random::Range(minIdleAnimTime, maxIdleAnimTime);
    if (!cachedAnimations->HasClip(animName)) return;
    cachedAnimations->CrossFade(animName);
    // Waits for the length of this clip before fading back to idle.
    StartRoutine(BackToIdle(cachedAnimations->Length(animName)));
}

Routine RecipeTile::BackToIdle(float delay) {
    co_await Seconds{delay};
    if (cachedAnimations && cachedAnimations->HasClip(PUMBREL_RECIPE_ANIMATION_IDLE)) {
        cachedAnimations->CrossFade(PUMBREL_RECIPE_ANIMATION_IDLE);
    }
}

void RecipeTile::HideRecipeBehindPanels(bool hide) { StartRoutine(MoveToLayer(hide)); }

Routine RecipeTile::MoveToLayer(bool hide) {
    // Hiding goes ahead without this wait; only showing again is put off by a quarter of a second.
    if (!hide) co_await Seconds{showAgainSeconds};
    // Checked after the wait, during which the card may have been switched off or begun its
    // destruction.
    if (!Object().IsActive() || IsDestroying()) co_return;
    SetLayerRecursively(Object(), Layers::Named(hide ? "BoardTile" : "OrthographicEffects"));
}

void RecipeTile::SetLayerRecursively(SceneObject& object, int layer) {
    Quarvel::Core::Extensions::GameObjectExtensions::SetLayerRecursively(object, layer);
}

// Drops the existing subscriptions before adding new ones, so a repeated call with true does not
// leave a handler attached twice. A call with false only removes them, which OnDestroy needs
// because the static events outlive the card.
void RecipeTile::RegisterEvents(bool subscribe) {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (areEventsRegistered) {
        TutorialHooks::OnTutorialShow.Unsubscribe(this, &RecipeTile::HandleHide);
        TutorialHooks::OnTutorialHide.Unsubscribe(this, &RecipeTile::HandleShow);
        BoardShuffleController::OnBoardShuffleRequired.Unsubscribe(this, &RecipeTile::HandleHide);
        BoardShuffleController::OnBoardShuffleFinished.Unsubscribe(this, &RecipeTile::HandleShow);
        if (logic) {
            logic->OnLoseFinished.OnEventRaised.Unsubscribe(this, &RecipeTile::HandleOnEndGame);
            logic->OnWinFinished.OnEventRaised.Unsubscribe(this, &RecipeTile::HandleOnEndGame);
            logic->OnFreeFall.OnEventRaised.Unsubscribe(this, &RecipeTile::HandleOnEndGame);
        }
        Match3BoardGameLogic::OnPostStableBoard.Unsubscribe(this, &RecipeTile::HandleOnPostStableBoard);
        // Subscribed in HandleOnPostStableBoard rather than below, but removed here with the rest.
        Match3BoardGameLogic::OnAcceptOfferEvent.Unsubscribe(this, &RecipeTile::HandleShow);
        Match3Tile::OnAnyTileDestroyed.Unsubscribe(this, &RecipeTile::HandleOnTileDestroyed);
        Match3Tile::OnAnyTileGameObjDestroyed.Unsubscribe(this, &RecipeTile::HandleOnTileDestroyed);
        areEventsRegistered = false;
    }
    if (!subscribe) return;
    TutorialHooks::OnTutorialShow.Subscribe(this, &RecipeTile::HandleHide);
    TutorialHooks::OnTutorialHide.Subscribe(this, &RecipeTile::HandleShow);
    BoardShuffleController::OnBoardShuffleRequired.Subscribe(this, &RecipeTile::HandleHide);
    BoardShuffleController::OnBoardShuffleFinished.Subscribe(this, &RecipeTile::HandleShow);
    if (logic) {
        logic->OnLoseFinished.OnEventRaised.Subscribe(this, &RecipeTile::HandleOnEndGame);
        logic->OnWinFinished.OnEventRaised.Subscribe(this, &RecipeTile::HandleOnEndGame);
        logic->OnFreeFall.OnEventRaised.Subscribe(this, &RecipeTile::HandleOnEndGame);
    }
    Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &RecipeTile::HandleOnPostStableBoard);
    Match3Tile::OnAnyTileDestroyed.Subscribe(this, &RecipeTile::HandleOnTileDestroyed);
    Match3Tile::OnAnyTileGameObjDestroyed.Subscribe(this, &RecipeTile::HandleOnTileDestroyed);
    areEventsRegistered = true;
}

void RecipeTile::HandleOnPostStableBoard() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (!logic || !logic->IsGameOver()) return;
    // Taken off first so that several stable boards after the game is over still leave a single
    // subscription.
    Match3BoardGameLogic::OnAcceptOfferEvent.Unsubscribe(this, &RecipeTile::HandleShow);
    Match3BoardGameLogic::OnAcceptOfferEvent.Subscribe(this, &RecipeTile::HandleShow);
}

// Counts nothing before the game starts, during a reshuffle or once the card is finished.
void RecipeTile::HandleOnTileDestroyed(NormalTile& tile) {
    const Ref<RecipeManager> manager = RecipeManager::Instance();
    if (!manager || !manager->isGameActive || IsDestroying() || isFinished || BoardShuffleController::IsReshuffling()) {
        return;
    }
    bool isHappy = false;
    for (size_t slot = 0; slot < recipe.size(); ++slot) {
        RecipeColorDistribution& ingredient = recipe[slot];
        // The loop goes on after a match, so a recipe that lists the same kind and colour twice
        // counts one tile in both slots.
        if (!RecipeManager::IsIngredientMatch(ingredient, tile)) continue;
        ++ingredient.current;
        if (slot < labels.size() && labels[slot]) {
            labels[slot]->SetText(std::to_string(std::max(0, ingredient.target - ingredient.current)));
        }
        if (IsActiveAndEnabled()) PulseIcon(static_cast<int>(slot));
        // True only for the tile that fills an ingredient: with a target of 3, going from 2 to 3
        // sets it and going from 1 to 2 does not.
        if (ingredient.current == ingredient.target) isHappy = true;
    }
    const bool isComplete = std::ranges::all_of(
        recipe, [](const RecipeColorDistribution& ingredient) { return ingredient.current >= ingredient.target; });
    if (isHappy && IsActiveAndEnabled()) ChangeAnimation(PUMBREL_RECIPE_ANIMATION_HAPPY);
    if (isComplete && IsActiveAndEnabled() && !isFinished) StartRoutine(Complete());
}

void RecipeTile::PulseIcon(int slot) {
    if (slot >= static_cast<int>(icons.size()) || !icons[slot]) return;
    const Ref<SceneObject>& icon = icons[slot];
    // An icon away from its resting size is still pulsing, so a further hit changes the number but
    // starts no second pulse.
    if (icon->LocalScale().x != baseIngredientScale) return;
    const float big = baseIngredientScale * ingredientScaleFactor;
    Tween::On(icon, ingredientScaleDuration).LocalScale(Vec3{big, big, 1}).Eased(Ease::InCirc);
    // Delayed by the length of the first tween so that the two run in turn: with the defaults, 0.2
    // seconds up to 1.5 times the size and 0.2 seconds back.
    Tween::On(icon, ingredientScaleDuration)
        .Delay(ingredientScaleDuration)
        .LocalScale(Vec3{baseIngredientScale, baseIngredientScale, 1})
        .Eased(Ease::InCirc);
}

Routine RecipeTile::Appear() {
    // Starts from nothing, grows to 1.2 in half a second by default, then settles to 1 in another
    // 0.2.
    Object().SetLocalScale(Vec3{0});
    Tween::On(Ref<SceneObject>(Object()), scaleUpDuration).LocalScale(recipeAppearOvershoot).Eased(Ease::InCirc);
    co_await Seconds{scaleUpDuration};
    Tween::On(Ref<SceneObject>(Object()), recipeSettleSeconds).LocalScale(1.0f).Eased(Ease::InCirc);
}

Routine RecipeTile::Complete() {
    // Set before the first wait, so tiles destroyed meanwhile neither count nor start a second
    // completion.
    isFinished = true;
    // A local of the coroutine, so the hold lasts through all the waits until the routine ends.
    const BoardHold hold;
    HideRecipeBehindPanels(true);
    co_await Seconds{delayBeforeFlyToObjective};

    SetIsDestroying(true);
    isFlyingToObjective = true;
    AddScore();
    const float flight = FlyToObjective();
    // Splits the flight around the respawn: a flight of 1 second at 90 percent waits 0.9 seconds,
    // places the next card, then waits the remaining 0.1.
    co_await Seconds{flight * respawnWaitPercentage / 100};
    // Comes before the completed event is raised, which is why the manager still finds this card
    // among the objectives left.
    if (const Ref<RecipeManager> manager = RecipeManager::Instance()) manager->TryRespawnRecipe(*this);
    co_await Seconds{flight * (1 - respawnWaitPercentage / 100)};

    RaiseOnRecipeTileCompleted();
    SetIsDestroying(false);
    // Opens the guard in PreDestroy and TileDestroy, so it has to come before Destroy.
    isDestructible = true;
    Destroy();
}

float RecipeTile::FlyToObjective() {
    return FlyToObjectiveBehavior::Launch(
        Object(), {objectiveLocation, flyToObjectiveSpeed, minFlightDuration, maxFlightDuration, recipeFlownScale});
}

bool RecipeTile::PreDestroy() {
    if (!isFinished || !isDestructible) return false;
    return NormalTile::PreDestroy();
}

// Whatever the caller asks for, the base is told to use no effect, and the cells are released
// before it runs.
void RecipeTile::TileDestroy(bool /*useEffect*/) {
    if (!isFinished || !isDestructible) return;
    footprint.Release();
    NormalTile::TileDestroy(false);
}

// Ends the card through the same Complete routine, whatever its counts, and returns at once if
// that has already begun.
Routine RecipeTile::ApplyTotalDestroyAndFlyToObjective(Ref<AbstractWinCondition> /*goal*/, bool /*destroyObject*/) {
    if (!isFinished) co_await Complete();
}

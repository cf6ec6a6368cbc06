/*
 * Chooses what each recipe card asks for and where the next card stands. A finishing card calls
 * TryRespawnRecipe, which finds a spot of two cells, clears the old card and the tiles in the way,
 * spawns a card there and hands it a recipe from CreateNewRecipe. Cards also come here for
 * ingredient pictures and for IsIngredientMatch, which decides whether a destroyed tile counts.
 * One shared instance, set in OnWake, serves them; its objectiveProgress, preferredIndex and
 * sorted targetColorsDistribution carry over from one card to the next.
 */
#include "features/objects/recipe/RecipeManager.h"

#include <algorithm>

#include "board/goals/WinConditionList.h"
#include "board/grid/BoardData.h"
#include "board/special_tiles/BombTile.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "features/kit/BoardArea.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"
#include "features/objects/recipe/RecipeTile.h"
#include "features/objects/recipe/WinDestroyTilesRecipe.h"

REGISTER_TYPE(RecipeManager, Component);

namespace {

constexpr int wholeShare = 100;

}  // namespace

void RecipeColorDistribution::Describe(TypeBuilder<RecipeColorDistribution>& type) {
    type.Field("ruleEntry", &RecipeColorDistribution::ruleEntry)
        .Field("target", &RecipeColorDistribution::target)
        .Field("minIngredientNum", &RecipeColorDistribution::minIngredientNum)
        .Field("maxIngredientNum", &RecipeColorDistribution::maxIngredientNum);
}

void RecipeMaterial::Describe(TypeBuilder<RecipeMaterial>& type) {
    type.Field("ruleEntry", &RecipeMaterial::ruleEntry).Field("material", &RecipeMaterial::material);
}

void RecipeManager::Describe(TypeBuilder<RecipeManager>& type) {
    type.Field("initialRecipe", &RecipeManager::initialRecipe)
        .Field("cycleThroughPreferredList", &RecipeManager::cycleThroughPreferredList)
        .Field("targetColorsDistribution", &RecipeManager::targetColorsDistribution)
        .Field("recipeMaterials", &RecipeManager::recipeMaterials)
        .Field("minColorsPerRecipe", &RecipeManager::minColorsPerRecipe)
        .Field("maxColorsPerRecipe", &RecipeManager::maxColorsPerRecipe)
        .Field("minTargetsPerColor", &RecipeManager::minTargetsPerColor)
        .Field("maxTargetsPerColor", &RecipeManager::maxTargetsPerColor)
        .Field("targetMedianCount", &RecipeManager::targetMedianCount)
        .Field("preferredIndex", &RecipeManager::preferredIndex)
        .Field("objectiveProgress", &RecipeManager::objectiveProgress)
        .Field("totalTargetsCount", &RecipeManager::totalTargetsCount);
}

Ref<RecipeManager> RecipeManager::Instance() {
    if (instance) return instance;
    if (const Ref<SceneObject> shipped = Resources::Load<SceneObject>("Game/Prefabs/RecipeManager")) {
        // The returned object is not used: this relies on the new manager's OnWake having set the
        // shared instance by the time the call returns.
        Instantiate(shipped);
    }
    // Still unset when the template is missing or set no instance; a bare manager then runs on the
    // default field values.
    if (!instance) SceneObject::Create("RecipeManager")->AddComponent<RecipeManager>();
    return instance;
}

void RecipeManager::OnWake() {
    // The first manager to wake keeps the place, and a later one leaves it alone.
    if (!instance) instance = Ref<RecipeManager>(*this);
    Match3BoardGameLogic::OnStartGame.Subscribe(this, &RecipeManager::HandleOnStartGame);
}

void RecipeManager::OnDestroy() {
    Match3BoardGameLogic::OnStartGame.Unsubscribe(this, &RecipeManager::HandleOnStartGame);
    // Only the registered manager clears the reference, so destroying a second one does not unseat
    // the first.
    if (instance == this) instance = nullptr;
}

void RecipeManager::TryRespawnRecipe(RecipeTile& previousRecipe) {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    const Ref<WinDestroyTilesRecipe> goal =
        logic && logic->winConditions ? logic->winConditions->Get<WinDestroyTilesRecipe>() : nullptr;
    // Without a goal there is nothing to respawn for; the completing card is not counted yet.
    if (!goal || goal->GetObjectivesLeft() < 2) {
        // One objective left means the completing card is the last, since it is still included in
        // the number; its cells are emptied and no card follows.
        ClearPreviousRecipeBoardPieces(&previousRecipe);
        return;
    }
    // Raised before CreateNewRecipe runs, so that a first respawn, going from 0 to 1, draws a
    // recipe instead of repeating initialRecipe.
    ++objectiveProgress;
    // With no other spot free, the new card takes the old one's.
    Ref<Match3BoardPiece> location = FindValidRecipeLocationOnBoard();
    if (!location) location = previousRecipe.topBoardPiece;
    if (!location) return;
    std::optional<CellBlock> block;
    // Held over the chosen cell while the old tiles go and the card is spawned, and let go by the
    // reset below.
    block.emplace(*location);
    // When the new card goes onto the old one's own cell, the clearing is skipped and the spawn
    // replaces the old card there.
    if (location->Tile() != &previousRecipe) {
        ClearPreviousRecipeBoardPieces(&previousRecipe);
        DestroyReplacedTile(location->Tile());
        if (const Ref<Match3BoardPiece> below = location->Bottom()) DestroyReplacedTile(below->Tile());
    }
    const Ref<RecipeTile> card =
        Match3BoardRenderer::Instance()
            ->SpawnSpecificTileAt(location->BoardPosition(), TileSpawnType::RecipeTile, TileColorType::None)
            .As<RecipeTile>();
    block.reset();
    currentRecipe = CreateNewRecipe();
    if (!card) return;
    // Replaces any recipe the card drew for itself while being attached; SetupRecipe then redraws
    // its icons and labels from this one.
    card->recipe = currentRecipe;
    card->SetupRecipe();
}

// Picks the colours that lag furthest behind their intended share. With a target of 20 percent, a
// colour that had 3 of 10 so far stands at 30 percent and gets a difference of -10, while one that
// had none gets 20 and is drawn first.
Recipe RecipeManager::CreateNewRecipe() {
    // Each card counts on its own copy.
    if (objectiveProgress == 0 && !initialRecipe.empty()) {
        Recipe copy = initialRecipe;
        for (RecipeColorDistribution& ingredient : copy) ingredient.current = 0;
        return copy;
    }
    if (targetColorsDistribution.empty()) AssignDefaultIngredientsDistribution();
    // No more ingredients than there are colours to draw from, nor than a card has places for.
    const int most =
        std::min({maxColorsPerRecipe, static_cast<int>(targetColorsDistribution.size()), RecipeTile::ingredientSlots});
    // The minimum gives way to the maximum. With the default 2 and 3 and five colours the draw is
    // 2 or 3 ingredients; with a single colour both bounds become 1.
    const int fewest = std::min(minColorsPerRecipe, most);
    const int count = Random::Range(fewest, most + 1);
    for (RecipeColorDistribution& entry : targetColorsDistribution) {
        // Before anything is counted the share is taken as 0, which also avoids dividing by zero.
        const float share = totalTargetsCount == 0 ? 0.0f : entry.current * 100.0f / totalTargetsCount;
        entry.diffToTarget = static_cast<float>(entry.target) - share;
    }
    // Sorts the stored list itself; colours with equal differences keep the order left by the
    // previous draw.
    std::ranges::stable_sort(targetColorsDistribution, std::ranges::greater{}, &RecipeColorDistribution::diffToTarget);
    Recipe recipe;
    for (int j = 0; j < count; ++j) {
        const RecipeColorDistribution& from = targetColorsDistribution.at(j);
        const int lo = from.minIngredientNum != 0 ? from.minIngredientNum : minTargetsPerColor;
        const int hi = from.maxIngredientNum != 0 ? from.maxIngredientNum : maxTargetsPerColor;
        RecipeColorDistribution& ingredient = recipe.emplace_back();
        ingredient.ruleEntry = from.ruleEntry;
        // The upper bound is excluded, so the default 3 and 10 give 3 to 9. Bounds that leave no
        // range, such as 5 and 5, give the lower one.
        ingredient.target = hi <= lo ? lo : Random::Range(lo, hi);
        ingredient.current = 0;
    }
    return recipe;
}

// Gives the board's colours equal shares as generic colours. Rounding means the shares need not
// add up to 100: five colours get 20 each, but six get 17 each, which makes 102.
void RecipeManager::AssignDefaultIngredientsDistribution() {
    // At least one colour, so the division below never meets zero.
    const int colors = std::max(1, Match3BoardRenderer::maxNumBoardColors);
    targetColorsDistribution.clear();
    for (int i = 0; i < colors && i < static_cast<int>(GenericColorType::Count); ++i) {
        RecipeColorDistribution& entry = targetColorsDistribution.emplace_back();
        entry.ruleEntry = RuleEntry(TileSpawnType::NormalTile, TileColorType::None);
        entry.ruleEntry.colorSelection = ColorSelectionMethod::Generic;
        entry.ruleEntry.randomColor = false;
        entry.ruleEntry.genericColor = static_cast<GenericColorType>(i);
        entry.target = static_cast<int>(std::lround(static_cast<double>(wholeShare) / colors));
    }
}

// Tries the preferred places first, in turn or at random, and searches the whole board only when
// none of them will do.
Ref<Match3BoardPiece> RecipeManager::FindValidRecipeLocationOnBoard() {
    const BoardData& board = Match3BoardGameLogic::Instance()->Board();
    std::vector<Ref<Match3BoardPiece>> preferred;
    // A position without a cell stays in the list as null and fails the validity check, so the
    // indexes still match preferredRecipeLocations.
    for (const BoardCoord position : preferredRecipeLocations) preferred.push_back(board.Find(position));
    std::vector<Ref<Match3BoardPiece>> candidates;
    const bool anyPreferred =
        std::ranges::any_of(preferred, [this](const auto& cell) { return IsValidSpotForRecipe(cell); });
    if (anyPreferred && cycleThroughPreferredList) {
        do {
            // Steps before testing: with three valid places and an index of 0 the choices run 1,
            // 2, 0. The loop ends because at least one place is known to be valid, and the index
            // is kept for the next card.
            preferredIndex = (preferredIndex + 1) % static_cast<int>(preferred.size());
        } while (!IsValidSpotForRecipe(preferred.at(preferredIndex)));
        candidates.push_back(preferred.at(preferredIndex));
    } else if (anyPreferred) {
        std::ranges::copy_if(preferred, std::back_inserter(candidates),
                             [this](const auto& cell) { return IsValidSpotForRecipe(cell); });
    } else {
        for (const BoardCoord position : BoardArea(board).Positions()) {
            if (const Ref<Match3BoardPiece> cell = board.Find(position); IsValidSpotForRecipe(cell)) {
                candidates.push_back(cell);
            }
        }
    }
    if (candidates.empty()) return nullptr;
    return Random::Pick(candidates);
}

bool RecipeManager::IsValidSpotForRecipe(const Ref<Match3BoardPiece>& cell) const {
    // The order matters: the first check rules out a null cell before Bottom is called on it.
    return IsValidBoardPieceForRecipe(cell) && IsValidBoardPieceForRecipe(cell->Bottom());
}

// A cell that holds no tile is accepted, and so is one under a recipe card, which lets a new card
// overlap the old one's place. Other tiles must be ordinary or recipe targets, at rest, and have
// an enabled collider.
bool RecipeManager::IsValidBoardPieceForRecipe(const Ref<Match3BoardPiece>& cell) const {
    if (!cell || cell->IsEmpty()) return false;
    const Ref<NormalTile> tile = cell->Tile();
    if (!tile || tile.As<RecipeTile>()) return true;
    const bool isOrdinary =
        tile->HasTag(TilesInteractionTag::NotSpecial) || tile->HasTag(TilesInteractionTag::RecipeTarget);
    return isOrdinary && !tile->IsMoving() && !tile->IsDestroying() && !tile->IsBrimora() &&
           !tile->isFlyingToObjective && !tile->isTeleporting && !tile->isTileSwitching && tile->cachedCollider &&
           tile->cachedCollider->IsEnabled();
}

// Takes the card off the board but does not destroy it, because its Complete routine is still
// running the last part of the flight.
void RecipeManager::ClearPreviousRecipeBoardPieces(RecipeTile* previousRecipe) {
    if (!previousRecipe) {
        Log::Warning("[RecipeManager] previousRecipe shouldn't be null already");
        return;
    }
    if (previousRecipe->topBoardPiece) {
        previousRecipe->topBoardPiece->RemoveTile(*previousRecipe);
    } else {
        Log::Warning("[RecipeManager] previousRecipe.topBoardPiece shouldn't be null");
    }
    if (previousRecipe->bottomBoardPiece) {
        previousRecipe->bottomBoardPiece->RemoveTile(*previousRecipe);
    } else {
        Log::Warning("[RecipeManager] previousRecipe.bottomBoardPiece shouldn't be null");
    }
    previousRecipe->ReleaseCells();
    previousRecipe->DisableTileLogic();
}

// Clears a tile out of the new card's way. Tiles already moving, leaving or changing place are
// left to finish, and recipe cards are left to ClearPreviousRecipeBoardPieces.
void RecipeManager::DestroyReplacedTile(const Ref<NormalTile>& tile) {
    if (!tile || tile->IsMoving() || tile->IsDestroying() || tile->IsBrimora() || tile->isFlyingToObjective ||
        tile->isTeleporting || tile->isTileSwitching || tile.As<RecipeTile>()) {
        return;
    }
    // These go by their own hit points rather than by a destroy.
    if (HitPoints* troll = AnswersOf<HitPoints>(tile, TileSpawnType::TrollTile)) {
        troll->SetHP(0);
        return;
    }
    if (HitPoints* rose = AnswersOf<HitPoints>(tile, TileSpawnType::RoseTile)) {
        // Unlike the troll and the flower, which are brought down to 0, the rose is brought up to
        // its maximum.
        rose->SetHP(rose->MaxHP());
        return;
    }
    if (HitPoints* flower = AnswersOf<HitPoints>(tile, TileSpawnType::RainbowFlowerTile)) {
        flower->SetHP(0);
        return;
    }
    // Snow does not return here: after its layer call it goes on to the ordinary destroy.
    if (TileLayers* snow = AnswersOf<TileLayers>(tile, TileSpawnType::SnowTile)) snow->ChocoDestroy();
    // Switched off before Destroy, so the flag is already false when the destruction runs.
    if (const Ref<BombTile> bomb = tile.As<BombTile>()) bomb->spawnTimeBomb = false;
    tile->Destroy();
}

// The first entry that matches both kind and colour wins. Without a match a warning is logged and
// the picture is empty.
AssetRef<Sprite> RecipeManager::FindMaterialForIngredient(const RuleEntry& ruleEntry) const {
    const TileColorType color = ruleEntry.RuleTileColor();
    for (const RecipeMaterial& entry : recipeMaterials) {
        if (entry.ruleEntry.RuleTileType() == ruleEntry.RuleTileType() && entry.ruleEntry.RuleTileColor() == color) {
            return entry.material;
        }
    }
    Log::Warning("[RecipeManager] No material found for {}-{}", ruleEntry.RuleTileType().Name(), EnumName(color));
    return {};
}

bool RecipeManager::IsIngredientMatch(const RecipeColorDistribution& ingredient, const NormalTile& tile) {
    const TileType kind = ingredient.ruleEntry.RuleTileType();
    // An ingredient of the normal kind also accepts trigger tiles of other classes.
    const bool isKind = tile.Class() == kind || (kind == TileType(TileSpawnType::NormalTile) && tile.IsTriggerTile());
    // A rainbow flower matches by kind alone, whatever colour the ingredient names.
    const bool isAnyColor = IsOfKind(tile, TileSpawnType::RainbowFlowerTile);
    if (!isKind || (!isAnyColor && tile.TileColor() != ingredient.ruleEntry.RuleTileColor())) return false;
    // A sun of size 0 does not count.
    if (const auto* sun = AnswersOf<const GrowingTile>(&tile, TileSpawnType::SunTile); sun && sun->currentSize() < 1) {
        return false;
    }
    // A filled ingredient matches nothing more, so current stops at target.
    return ingredient.current < ingredient.target;
}

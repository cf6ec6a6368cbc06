/*
 * Provides the "Apples(" goal: checks it against the level, creates it with its target count and
 * counts one for each apple that arrives. The count hangs on the flyer's arrival event, not on the
 * tree's shake, so an apple still in flight is not yet counted.
 */
#include "features/objects/fruit_tree/WinDestroyTilesFruitTree.h"

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "engine/Engine.h"
#include "features/objects/fruit_tree/FruitTreeFlyToObjective.h"
#include "features/objects/fruit_tree/FruitTreeTile.h"

REGISTER_TYPE(WinDestroyTilesFruitTree, FeatureGoal);

namespace {

constexpr TileSpawnType fruitTreeKind = TileSpawnType::FruitTreeTile;

Ref<AbstractWinCondition> CreateWinDestroyTilesFruitTree(SceneObject& object, const LevelData& /*level*/,
                                                         const Token& token) {
    return FeatureGoal::AddTo<WinDestroyTilesFruitTree>(object, fruitTreeKind, token.Int(0));
}

void CheckWinDestroyTilesFruitTree(const LevelData& level, const Token& token) {
    // "Apples(" followed by 0 is refused, as is a goal in a level whose tiles include no fruit
    // tree, since nothing there could supply the apples.
    if (token.Int(0) < 1) throw LevelFormatError("an apple goal needs at least one apple");
    if (!level.GetLevelTiles().contains(fruitTreeKind)) throw LevelFormatError("the level places no fruit tree");
}

const GrammarEntry appleGoal{GoalRow{.rank = 63,
                                     .words = {"Apples("},
                                     .arguments = {Argument::Integer},
                                     .create = CreateWinDestroyTilesFruitTree,
                                     .validate = CheckWinDestroyTilesFruitTree}};

}  // namespace

void WinDestroyTilesFruitTree::OnStart() {
    FeatureGoal::OnStart();
    // The event is static and outlives this goal, so the subscription made here must be matched by
    // the one removed in OnDestroy.
    FruitTreeFlyToObjective::OnAppleReachedObjective.Subscribe(
        this, &WinDestroyTilesFruitTree::HandleOnFruitReachedObjective);
}

void WinDestroyTilesFruitTree::OnDestroy() {
    FruitTreeFlyToObjective::OnAppleReachedObjective.Unsubscribe(
        this, &WinDestroyTilesFruitTree::HandleOnFruitReachedObjective);
    FeatureGoal::OnDestroy();
}

void WinDestroyTilesFruitTree::HandleOnFruitReachedObjective(FruitTreeTile* /*tree*/) {
    // Apples whose arrival is raised during scene teardown must not change the count. The tree
    // argument is null, so it must not be dereferenced.
    if (Scenes::IsUnloading()) return;
    // The arrival names no tree; what arrived is at the objectives.
    CountOne(ObjectiveFlyer::DefaultObjectiveLocation());
}

FeatureGoal::Labels WinDestroyTilesFruitTree::GetLabels() const {
    return {.thumbnail = "fruit_tree_goal",
            .objectiveKey = "WIN_OBJECTIVE_APPLES",
            .loseReasonKey = "LOSE_OBJECTIVE_APPLES",
            .levelType = "FruitTree"};
}

/*
 * Counts leaves that have left the board towards a goal read from the level text. Each spawn adds
 * to the tally of leaves in flight; a leaf that is touched or that destroys itself goes through
 * one shared handler, which lowers the tally and steps the goal. The static leaf events are
 * subscribed in OnWake and dropped in OnDestroy, and OnStart sees to it that the board logic's
 * object has an input handler for leaves.
 */
#include "features/objects/leaves/WinDestroyLeaves.h"

#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "features/objects/leaves/LeafInputHandler.h"
#include "features/objects/leaves/LeafObject.h"
#include "features/objects/leaves/LeavesSpawnerTile.h"

REGISTER_TYPE(WinDestroyLeaves, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyLeaves(SceneObject& object, const LevelData& /*level*/, const Token& token) {
    return FeatureGoal::AddTo<WinDestroyLeaves>(object, TileSpawnType::LeavesSpawnerTile, token.Int(0));
}

const GrammarEntry leavesGoal{
    GoalRow{.rank = 5, .words = {"Cakes("}, .arguments = {Argument::Integer}, .create = CreateWinDestroyLeaves}};

}  // namespace

void WinDestroyLeaves::OnWake() {
    FeatureGoal::OnWake();
    activeLeaves = 0;
    LeafObject::OnLeafTouched.Subscribe(this, &WinDestroyLeaves::ActionOnLeafTouched);
    LeafObject::OnLeafAutoDestroyed.Subscribe(this, &WinDestroyLeaves::HandleOnLeafAutoDestroyed);
    LeavesSpawnerTile::OnSpawnLeaves.Subscribe(this, &WinDestroyLeaves::HandleOnSpawnLeaves);
}

void WinDestroyLeaves::OnStart() {
    FeatureGoal::OnStart();
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (!logic) return;
    // Takes a handler already on the logic's object if there is one, so that this goal adds no
    // second.
    leavesInputHandler = logic->Object().GetComponent<LeafInputHandler>();
    if (!leavesInputHandler) leavesInputHandler = logic->Object().AddComponent<LeafInputHandler>();
}

void WinDestroyLeaves::OnDestroy() {
    LeafObject::OnLeafTouched.Unsubscribe(this, &WinDestroyLeaves::ActionOnLeafTouched);
    LeafObject::OnLeafAutoDestroyed.Unsubscribe(this, &WinDestroyLeaves::HandleOnLeafAutoDestroyed);
    LeavesSpawnerTile::OnSpawnLeaves.Unsubscribe(this, &WinDestroyLeaves::HandleOnSpawnLeaves);
    FeatureGoal::OnDestroy();
}

void WinDestroyLeaves::ActionOnLeafTouched(LeafObject& leaf) {
    // destroyTiles must not be empty here. The count stops at its target while leaves may still be
    // flying: at 20 of 20, another leaf raises no status change but still lowers activeLeaves and
    // runs CheckWin.
    DestroyTilesPair& pair = destroyTiles.front();
    if (pair.current != pair.number) {
        ++pair.current;
        RaiseOnStatusChanged(leaf.Object().Position(), nullptr, 0);
    }
    --activeLeaves;
    CheckWin();
}

FeatureGoal::Labels WinDestroyLeaves::GetLabels() const {
    return {.thumbnail = "leaf_icon",
            .objectiveKey = "WIN_OBJECTIVE_LEAVES",
            .loseReasonKey = "LOSE_OBJECTIVE_LEAVES",
            .levelType = "Leaves"};
}

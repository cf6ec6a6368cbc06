/*
 * Defines a level goal that counts rainbow flowers arriving at the objectives, and the grammar row
 * through which level text asks for it. The row's check refuses a bad count or a level without the
 * flower, and its create function adds the goal component with the count from the text. From
 * OnStart to OnDestroy the goal listens to a static arrival event and counts one for each raise.
 */
#include "features/objects/rainbow_flower/WinDestroyTilesRainbowFlower.h"

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "engine/Engine.h"
#include "features/objects/rainbow_flower/RainbowFlowerFlyToObjective.h"
#include "features/objects/rainbow_flower/RainbowFlowerTile.h"

REGISTER_TYPE(WinDestroyTilesRainbowFlower, FeatureGoal);

namespace {

constexpr TileSpawnType rainbowFlowerKind = TileSpawnType::RainbowFlowerTile;

Ref<AbstractWinCondition> CreateWinDestroyTilesRainbowFlower(SceneObject& object, const LevelData& /*level*/,
                                                             const Token& token) {
    return FeatureGoal::AddTo<WinDestroyTilesRainbowFlower>(object, rainbowFlowerKind, token.Int(0));
}

void CheckWinDestroyTilesRainbowFlower(const LevelData& level, const Token& token) {
    // A count of 0 is refused here and a count of 1 passes.
    if (token.Int(0) < 1) throw LevelFormatError("a rainbow flower goal needs at least one flower");
    // Only the presence of the kind is checked, so a goal of 20 passes however few flowers are
    // placed.
    if (!level.GetLevelTiles().contains(rainbowFlowerKind))
        throw LevelFormatError("the level places no rainbow flower");
}

const GrammarEntry flowerGoal{GoalRow{.rank = 61,
                                      .words = {"RainbowFlowers("},
                                      .arguments = {Argument::Integer},
                                      .create = CreateWinDestroyTilesRainbowFlower,
                                      .validate = CheckWinDestroyTilesRainbowFlower}};

}  // namespace

void WinDestroyTilesRainbowFlower::OnStart() {
    FeatureGoal::OnStart();
    RainbowFlowerFlyToObjective::OnRainbowFlowerTileReachedObjective.Subscribe(
        this, &WinDestroyTilesRainbowFlower::HandleOnRainbowFlowerTileReachedObjective);
}

void WinDestroyTilesRainbowFlower::OnDestroy() {
    // The event is static and outlives this goal, so the same object and method pair given in
    // OnStart has to be taken off here.
    RainbowFlowerFlyToObjective::OnRainbowFlowerTileReachedObjective.Unsubscribe(
        this, &WinDestroyTilesRainbowFlower::HandleOnRainbowFlowerTileReachedObjective);
    FeatureGoal::OnDestroy();
}

void WinDestroyTilesRainbowFlower::HandleOnRainbowFlowerTileReachedObjective(RainbowFlowerTile* /*flower*/) {
    // Arrivals raised while scenes unload leave the count alone.
    if (Scenes::IsUnloading()) return;
    // The arrival names no flower; what arrived is at the objectives.
    CountOne(ObjectiveFlyer::DefaultObjectiveLocation());
}

FeatureGoal::Labels WinDestroyTilesRainbowFlower::GetLabels() const {
    return {.thumbnail = "rainbow_flower_goal",
            .objectiveKey = "WIN_OBJECTIVE_RAINBOW_FLOWERS",
            .loseReasonKey = "LOSE_OBJECTIVE_RAINBOW_FLOWERS",
            .levelType = "RainbowFlower"};
}

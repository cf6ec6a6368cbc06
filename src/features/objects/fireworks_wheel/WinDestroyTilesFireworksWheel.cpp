/*
 * Turns a level's "Fireworks(" entry into a goal and counts it down as wheels burst. The create
 * function attaches the goal to the scene object with its target count; from OnStart on, each
 * wheel's destroy event leads to one CountOne call.
 */
#include "features/objects/fireworks_wheel/WinDestroyTilesFireworksWheel.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"
#include "features/objects/fireworks_wheel/FireworksWheelTile.h"

REGISTER_TYPE(WinDestroyTilesFireworksWheel, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyTilesFireworksWheel(SceneObject& object, const LevelData& /*level*/,
                                                              const Token& token) {
    const Ref<WinDestroyTilesFireworksWheel> goal = object.AddComponent<WinDestroyTilesFireworksWheel>();
    // The integer in the level text is the number of wheels to burst. The pair is always
    // registered under Blue, whatever the level contains.
    goal->AddPair(TileSpawnType::FireworksWheelTile, TileColorType::Blue, token.Int(0));
    return goal;
}

const GrammarEntry wheelGoal{GoalRow{.rank = 8,
                                     .words = {"Fireworks("},
                                     .arguments = {Argument::Integer},
                                     .create = CreateWinDestroyTilesFireworksWheel}};

}  // namespace

void WinDestroyTilesFireworksWheel::OnStart() {
    FeatureGoal::OnStart();
    FireworksWheelTile::OnFireworksWheelTileDestroy.Subscribe(
        this, &WinDestroyTilesFireworksWheel::HandleOnFireworksWheelTileDestroyed);
}

void WinDestroyTilesFireworksWheel::HandleOnFireworksWheelTileDestroyed(FireworksWheelTile& wheel) {
    // Each event counts once, and the wheel's own colour is not looked at. Its position is read
    // here, while the handler still has the wheel.
    CountOne(wheel.WorldPosition());
}

FeatureGoal::Labels WinDestroyTilesFireworksWheel::GetLabels() const {
    return {.thumbnail = "tile_wheel_icon_blue",
            .objectiveKey = "WIN_OBJECTIVE_FIREWORKS",
            .loseReasonKey = "LOSE_OBJECTIVE_FIREWORKS",
            .levelType = "FireworksWheel"};
}

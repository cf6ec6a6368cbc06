/*
 * Adds the balloon goal to the level's grammar and counts it up by one for each pop. It listens to
 * the pop event because balloons answer false to CountsForGoals.
 */
#include "features/objects/balloon/WinDestroyTilesBalloon.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"
#include "features/objects/balloon/BalloonTile.h"

REGISTER_TYPE(WinDestroyTilesBalloon, FeatureGoal);

namespace {

// The word's integer is the number of balloons to pop: an argument of 12 asks for 12.
Ref<AbstractWinCondition> CreateWinDestroyTilesBalloon(SceneObject& object, const LevelData& /*level*/,
                                                       const Token& token) {
    return FeatureGoal::AddTo<WinDestroyTilesBalloon>(object, TileSpawnType::BalloonTile, token.Int(0));
}

const GrammarEntry balloonGoal{GoalRow{
    .rank = 8, .words = {"Balloons("}, .arguments = {Argument::Integer}, .create = CreateWinDestroyTilesBalloon}};

}  // namespace

void WinDestroyTilesBalloon::OnStart() {
    FeatureGoal::OnStart();
    BalloonTile::OnBalloonTilePop.Subscribe(this, &WinDestroyTilesBalloon::HandleOnBalloonTilePop);
}

// A balloon raises the event once however many hit points it had, so it counts as one.
void WinDestroyTilesBalloon::HandleOnBalloonTilePop(BalloonTile& balloon) { CountOne(balloon.WorldPosition()); }

FeatureGoal::Labels WinDestroyTilesBalloon::GetLabels() const {
    return {.thumbnail = "tile_balloon_icon",
            .objectiveKey = "WIN_OBJECTIVE_BALLOONS",
            .loseReasonKey = "LOSE_OBJECTIVE_BALLOONS",
            .levelType = "Balloon"};
}

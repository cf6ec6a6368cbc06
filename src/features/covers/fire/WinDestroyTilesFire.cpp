/*
 * Counts the fires on the board that have become full and checks for the win after each. It
 * listens to FireTile's static events, so it needs no list of the fires: OnFireMax raises the
 * current count and OnFireInit the number asked for.
 */
#include "features/covers/fire/WinDestroyTilesFire.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"
#include "features/covers/fire/FireTile.h"

REGISTER_TYPE(WinDestroyTilesFire, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyTilesFire(SceneObject& object, const LevelData& /*level*/,
                                                    const Token& token) {
    // The token's first argument is how many fires must become full.
    return FeatureGoal::AddTo<WinDestroyTilesFire>(object, TileSpawnType::FireTile, token.Int(0));
}

const GrammarEntry fireGoal{GoalRow{.rank = 11,
                                    .words = {"Fire("},
                                    .match = GoalRow::Match::Contains,
                                    .arguments = {Argument::Integer},
                                    .create = CreateWinDestroyTilesFire}};

}  // namespace

void WinDestroyTilesFire::OnStart() {
    // Subscribed before the base class starts, so that a fire reporting during that start is
    // counted.
    FireTile::OnFireMax.Subscribe(this, &WinDestroyTilesFire::HandleOnFireMax);
    FireTile::OnFireInit.Subscribe(this, &WinDestroyTilesFire::HandleOnFireInit);
    FeatureGoal::OnStart();
}

void WinDestroyTilesFire::HandleOnFireMax(FireTile& tile) {
    // A fire raises this event once in its life, so none is counted twice. The count goes up
    // before the status is reported and the win checked, as both follow from it.
    ++destroyTiles.front().current;
    RaiseOnStatusChanged(tile.WorldPosition(), nullptr, 0);
    CheckWin();
}

FeatureGoal::Labels WinDestroyTilesFire::GetLabels() const {
    return {.thumbnail = "tile_fire_icon",
            .objectiveKey = "WIN_OBJECTIVE_FIRE_TILES",
            .loseReasonKey = "LOSE_OBJECTIVE_FIRE_TILES",
            .levelType = "Fire"};
}

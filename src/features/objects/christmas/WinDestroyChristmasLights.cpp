/*
 * Counts lights as they switch on. A lit light stays on the board, so the goal listens to the
 * static switch-on event and leaves OnTileDestroyed empty. The creator sets up the pair that the
 * handler reads with front().
 */
#include "features/objects/christmas/WinDestroyChristmasLights.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"
#include "features/objects/christmas/ChristmasLightTile.h"

REGISTER_TYPE(WinDestroyChristmasLights, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyChristmasLights(SceneObject& object, const LevelData& /*level*/,
                                                          const Token& token) {
    return FeatureGoal::AddTo<WinDestroyChristmasLights>(object, TileSpawnType::ChristmasLightTile, token.Int(0));
}

const GrammarEntry lightsGoal{GoalRow{
    .rank = 6, .words = {"Candles("}, .arguments = {Argument::Integer}, .create = CreateWinDestroyChristmasLights}};

}  // namespace

void WinDestroyChristmasLights::OnWake() {
    FeatureGoal::OnWake();
    ChristmasLightTile::OnChristmasLightSwitchOn.Subscribe(this,
                                                           &WinDestroyChristmasLights::HandleOnChristmasLightSwitchOn);
}

void WinDestroyChristmasLights::OnDestroy() {
    // The event is static and outlives this goal, so the subscription has to end here, before the
    // base class is torn down.
    ChristmasLightTile::OnChristmasLightSwitchOn.Unsubscribe(
        this, &WinDestroyChristmasLights::HandleOnChristmasLightSwitchOn);
    FeatureGoal::OnDestroy();
}

void WinDestroyChristmasLights::HandleOnChristmasLightSwitchOn(ChristmasLightTile& light) {
    DestroyTilesPair& pair = destroyTiles.front();
    // Once the number is reached, further lights change nothing: with a goal of 4, the fifth
    // leaves the count at 4 and raises no status change.
    if (pair.current != pair.number) {
        ++pair.current;
        RaiseOnStatusChanged(light.WorldPosition(), nullptr, 0);
    }
    // Checked after the count has been raised, so the light that reaches the number can win the
    // level at once.
    CheckWin();
}

FeatureGoal::Labels WinDestroyChristmasLights::GetLabels() const {
    return {.thumbnail = "tile_playingCards_icon",
            .objectiveKey = "WIN_OBJECTIVE_PLAYING_CARDS",
            .loseReasonKey = "LOSE_OBJECTIVE_PLAYING_CARDS",
            .levelType = "ChristmasLight"};
}

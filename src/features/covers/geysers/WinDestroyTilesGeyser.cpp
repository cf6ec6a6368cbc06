/*
 * Adds the level word "Geyser(" with one integer, the number of eruptions to reach: "Geyser(3)"
 * asks for three, which may all come from the same geyser. The row checks the level's text through
 * one function and builds the goal through the other, and the goal then counts burst events.
 */
#include "features/covers/geysers/WinDestroyTilesGeyser.h"

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "engine/Engine.h"
#include "features/covers/geysers/GeyserTile.h"

REGISTER_TYPE(WinDestroyTilesGeyser, FeatureGoal);

namespace {

constexpr TileSpawnType geyserKind = TileSpawnType::GeyserTile;

Ref<AbstractWinCondition> CreateWinDestroyTilesGeyser(SceneObject& object, const LevelData& /*level*/,
                                                      const Token& token) {
    return FeatureGoal::AddTo<WinDestroyTilesGeyser>(object, geyserKind, token.Int(0));
}

// Eruptions come only from geysers that the level places.
void CheckWinDestroyTilesGeyser(const LevelData& level, const Token& token) {
    // "Geyser(0)" and negative numbers are refused here, as they would leave nothing to count.
    if (token.Int(0) < 1) throw LevelFormatError("a geyser goal needs at least one eruption");
    if (!level.GetLevelTiles().contains(geyserKind)) throw LevelFormatError("the level places no geyser");
}

const GrammarEntry geyserGoal{GoalRow{.rank = 31,
                                      .words = {"Geyser("},
                                      .arguments = {Argument::Integer},
                                      .create = CreateWinDestroyTilesGeyser,
                                      .validate = CheckWinDestroyTilesGeyser}};

}  // namespace

void WinDestroyTilesGeyser::OnWake() {
    FeatureGoal::OnWake();
    // The geyser stays on the board when it erupts, so the count follows the burst event, raised
    // once per eruption, and not destroyed tiles.
    CountOn(GeyserTile::OnGlobalGeyserBurst);
}

FeatureGoal::Labels WinDestroyTilesGeyser::GetLabels() const {
    return {.thumbnail = "geyser_goal",
            .objectiveKey = "WIN_OBJECTIVE_GEYSER",
            .loseReasonKey = "LOSE_OBJECTIVE_GEYSER",
            .levelType = "Geyser"};
}

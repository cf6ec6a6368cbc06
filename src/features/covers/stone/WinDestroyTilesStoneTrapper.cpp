/*
 * Sets up a goal whose target is the number of stone traps in the level's layout, and counts it
 * down by the traps' own event rather than by destroyed tiles.
 */
#include "features/covers/stone/WinDestroyTilesStoneTrapper.h"

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"
#include "features/covers/stone/StoneTrapperTile.h"

REGISTER_TYPE(WinDestroyTilesStoneTrapper, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyTilesStoneTrapper(SceneObject& object, const LevelData& level,
                                                            const Token& /*token*/) {
    constexpr TileSpawnType kind = TileSpawnType::StoneTrapperTile;
    // The target comes from the layout, so the token's own arguments are not read here.
    return FeatureGoal::AddTo<WinDestroyTilesStoneTrapper>(object, kind, level.GetNumberOfTilesForSpawnType(kind));
}

const GrammarEntry trapGoal{GoalRow{.rank = 13,
                                    .words = {"StoneTrapper("},
                                    .match = GoalRow::Match::Contains,
                                    .create = CreateWinDestroyTilesStoneTrapper}};

}  // namespace

void WinDestroyTilesStoneTrapper::OnWake() {
    FeatureGoal::OnWake();
    // Traps answer false to CountsForGoals, so without this event no broken trap would reach the
    // count.
    CountOn(StoneTrapperTile::OnStoneTileDestroy);
}

FeatureGoal::Labels WinDestroyTilesStoneTrapper::GetLabels() const {
    return {.thumbnail = "tile_stone_flower",
            .objectiveKey = "WIN_OBJECTIVE_STONE_TRAPPER",
            .loseReasonKey = "LOSE_OBJECTIVE_STONE_TRAPPER",
            .levelType = "StoneTrapper"};
}

/*
 * Counts destroyed Frimmies towards a goal that the level text writes as "Frimmies(" with a count.
 * Destroyed tiles come in through UpdateTileDestroyPairs, while RaiseForceScoreUpdate adds one
 * with no tile at hand. Both end in a check for the win.
 */
#include "features/creatures/magic/WinDestroyVeylaMagicFrimmyTile.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"

REGISTER_TYPE(WinDestroyVeylaMagicFrimmyTile, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyVeylaMagicFrimmyTile(SceneObject& object, const LevelData& /*level*/,
                                                               const Token& token) {
    return FeatureGoal::AddTo<WinDestroyVeylaMagicFrimmyTile>(object, TileSpawnType::VeylaMagicFrimmyTile,
                                                              token.Int(0));
}

const GrammarEntry frimmyGoal{GoalRow{.rank = 45,
                                      .words = {"Frimmies("},
                                      .arguments = {Argument::Count},
                                      .create = CreateWinDestroyVeylaMagicFrimmyTile}};

}  // namespace

void WinDestroyVeylaMagicFrimmyTile::UpdateTileDestroyPairs(NormalTile& tile) {
    for (int index = 0; index < std::ssize(destroyTiles); ++index) {
        // The test is on class and not on colour, so a Frimmy of whatever colour counts, as does a
        // class derived from it.
        if (!tile.Class().IsA(destroyTiles[index].type->Class())) continue;
        ++destroyTiles[index].current;
        RaiseOnStatusChanged(tile.WorldPosition(), index);
        // One tile advances one entry at most, even if a later entry would match it too.
        break;
    }
    CheckWin();
}

void WinDestroyVeylaMagicFrimmyTile::RaiseForceScoreUpdate() {
    if (destroyTiles.empty()) return;
    // The point goes to the first entry: a count of 4 becomes 5 before the win is checked and the
    // base class is told.
    ++destroyTiles.front().current;
    CheckWin();
    FeatureGoal::RaiseForceScoreUpdate();
}

FeatureGoal::Labels WinDestroyVeylaMagicFrimmyTile::GetLabels() const {
    return {.thumbnail = "frimmy_green",
            .objectiveKey = "WIN_OBJECTIVE_FRIMMIES",
            .loseReasonKey = "LOSE_OBJECTIVE_FRIMMIES",
            .levelType = "VeylaMagicFrimmy"};
}

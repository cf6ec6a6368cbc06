/*
 * Adds the level goal that counts crystal discharges. The grammar row ties the goal's word to a
 * check and a factory, and the goal itself listens to the event that a crystal raises at the end
 * of each discharge.
 */
#include "features/covers/crystals/WinDestroyTrollCrystalTile.h"

#include <fmt/format.h>

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "engine/Engine.h"
#include "features/covers/crystals/TrollCrystalTile.h"

REGISTER_TYPE(WinDestroyTrollCrystalTile, FeatureGoal);

namespace {

constexpr TileSpawnType trollCrystalKind = TileSpawnType::TrollCrystalTile;

// There is a template for each colour and none without one; a crystal of any colour counts.
Ref<AbstractWinCondition> CreateWinDestroyTrollCrystalTile(SceneObject& object, const LevelData& /*level*/,
                                                           const Token& token) {
    const Ref<WinDestroyTrollCrystalTile> goal = object.AddComponent<WinDestroyTrollCrystalTile>();
    // Red only fills the colour slot of the pair; the event counted below is raised by crystals of
    // every colour.
    goal->AddPair(trollCrystalKind, TileColorType::Red, token.Int(0));
    return goal;
}

// Discharges come only from crystals that the level places.
void CheckWinDestroyTrollCrystalTile(const LevelData& level, const Token& token) {
    // The single integer argument is the number of discharges: 3 asks for three, while 0 or a
    // negative number is refused as a format error.
    if (token.Int(0) < 1) throw LevelFormatError("a crystal goal needs at least one discharge");
    if (!level.GetLevelTiles().contains(trollCrystalKind)) throw LevelFormatError("the level places no troll crystal");
}

const GrammarEntry crystalGoal{GoalRow{.rank = 30,
                                       .words = {"TrollCrystal("},
                                       .arguments = {Argument::Integer},
                                       .create = CreateWinDestroyTrollCrystalTile,
                                       .validate = CheckWinDestroyTrollCrystalTile}};

}  // namespace

void WinDestroyTrollCrystalTile::OnWake() {
    FeatureGoal::OnWake();
    // Counts full discharges, not hits: a goal of 2 on one crystal with 5 layers takes 10 hits
    // that land.
    CountOn(TrollCrystalTile::OnDestroyTile);
}

FeatureGoal::Labels WinDestroyTrollCrystalTile::GetLabels() const {
    return {.thumbnail = "tile_troll_crystal",
            .objectiveKey = "WIN_OBJECTIVE_TROLL_CRYSTAL",
            .loseReasonKey = "LOSE_OBJECTIVE_TROLL_CRYSTAL",
            .levelType = "TrollCrystalTile"};
}

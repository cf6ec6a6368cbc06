/*
 * Counts blasts instead of destroyed tiles. The grammar row reads the number wanted, checks it
 * against the level and creates the goal, which on waking hooks its count to the event that SetOff
 * raises.
 */
#include "features/covers/iceblasts/WinDestroyTilesIceBlast.h"

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "engine/Engine.h"
#include "features/covers/iceblasts/IceBlastTile.h"

REGISTER_TYPE(WinDestroyTilesIceBlast, FeatureGoal);

namespace {

constexpr TileSpawnType iceBlastKind = TileSpawnType::IceBlastTile;

Ref<AbstractWinCondition> CreateWinDestroyTilesIceBlast(SceneObject& object, const LevelData& /*level*/,
                                                        const Token& token) {
    return FeatureGoal::AddTo<WinDestroyTilesIceBlast>(object, iceBlastKind, token.Int(0));
}

// Blasts come only from ice blasts that the level places.
void CheckWinDestroyTilesIceBlast(const LevelData& level, const Token& token) {
    // IceBlast(0) is rejected here, while IceBlast(1) passes if the level has an ice blast among
    // its tiles.
    if (token.Int(0) < 1) throw LevelFormatError("an ice-blast goal needs at least one blast");
    if (!level.GetLevelTiles().contains(iceBlastKind)) throw LevelFormatError("the level places no ice blast");
}

const GrammarEntry iceBlastGoal{GoalRow{.rank = 32,
                                        .words = {"IceBlast("},
                                        .arguments = {Argument::Integer},
                                        .create = CreateWinDestroyTilesIceBlast,
                                        .validate = CheckWinDestroyTilesIceBlast}};

}  // namespace

void WinDestroyTilesIceBlast::OnWake() {
    FeatureGoal::OnWake();
    // An ice blast stays on the board and answers false to CountsForGoals, so its event has to
    // drive the count. One tile can therefore supply several: three blasts from the same tile add
    // three.
    CountOn(IceBlastTile::OnIceBlastHit);
}

FeatureGoal::Labels WinDestroyTilesIceBlast::GetLabels() const {
    return {.thumbnail = "tile_ice_blast",
            .objectiveKey = "WIN_OBJECTIVE_ICE_BLAST",
            .loseReasonKey = "LOSE_OBJECTIVE_ICE_BLAST",
            .levelType = "IceBlast"};
}

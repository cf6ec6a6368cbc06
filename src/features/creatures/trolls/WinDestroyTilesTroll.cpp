/*
 * Adds the rose goal to the level grammar and keeps the board supplied with trolls while that goal
 * still needs them. Troll events move a running count up and down, and each loss or new move leads
 * to CheckSpawn, which may ask the game logic for one more troll.
 */
#include "features/creatures/trolls/WinDestroyTilesTroll.h"

#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "features/creatures/trolls/TrollTile.h"

REGISTER_TYPE(WinDestroyTilesTroll, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyTilesTroll(SceneObject& object, const LevelData&, const Token& token) {
    const auto goal = FeatureGoal::AddTo<WinDestroyTilesTroll>(object, TileSpawnType::TrollTile, token.Int(0));
    goal->maxTrollsOnBoard = token.Int(1);
    return goal;
}

const GrammarEntry trollGoal{GoalRow{.rank = 10,
                                     .words = {"RoseBlossom("},
                                     .match = GoalRow::Match::Contains,
                                     .arguments = {Argument::Integer, Argument::Integer},
                                     .create = CreateWinDestroyTilesTroll}};

}  // namespace

Ref<SceneObject> WinDestroyTilesTroll::GetExtraTrailPrefab(int) const {
    return QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>("VFX_ObjectifTrail_Tile_Rose");
}

FeatureGoal::Labels WinDestroyTilesTroll::GetLabels() const {
    return {"tile_rose_blossom", "WIN_OBJECTIVE_ROSE_BLOSSOM_TILES", "LOSE_OBJECTIVE_ROSE_BLOSSOM_TILES", "Troll"};
}

void WinDestroyTilesTroll::OnWake() {
    FeatureGoal::OnWake();
    TrollTile::OnTrollSpawned.Subscribe(this, &WinDestroyTilesTroll::OnTrollSpawned);
    TrollTile::OnTrollDestroyed.Subscribe(this, &WinDestroyTilesTroll::OnTrollGone);
    TrollTile::OnTrollDropped.Subscribe(this, &WinDestroyTilesTroll::OnTrollGone);
}

void WinDestroyTilesTroll::OnStart() {
    FeatureGoal::OnStart();
    Match3BoardGameLogic::Instance()->loseConditions->OnNewMove.Subscribe(this, &WinDestroyTilesTroll::CheckSpawn);
}

// The kind is tested first because the cast is valid only for a troll. One that was dropped is not
// counted down here.
void WinDestroyTilesTroll::OnTileGameObjDestroyed(NormalTile& tile) {
    if (tile.Class() == TileSpawnType::TrollTile && !static_cast<TrollTile&>(tile).WasDropped()) OnTrollGone();
}

void WinDestroyTilesTroll::OnTrollGone() {
    trollsOnBoard = std::max(trollsOnBoard - 1, 0);
    CheckSpawn();
}

// The count rises only when a troll spawns, so a request still waiting in the spawn list must stop
// a second one for the same gap. With 3 allowed, 2 objectives left and 1 troll on the board, the
// limit is 2 and one troll is requested; with 2 on the board, none is.
void WinDestroyTilesTroll::CheckSpawn() {
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    if (logic.IsGameOver() || logic.NumInImmediateSpawnList(TileSpawnType::TrollTile) > 0) return;
    if (trollsOnBoard >= std::min(maxTrollsOnBoard, GetObjectivesLeft())) return;
    logic.AddToImmediateSpawnList({TileSpawnType::TrollTile, TileColorType::None});
}

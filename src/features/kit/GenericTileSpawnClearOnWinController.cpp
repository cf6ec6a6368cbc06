/*
 * Waits for the pending win, then strips one kind of tile from the rules that the cells' spawners
 * hold. The kind comes from the level's controller row, which is read into `ruleEntry` when the
 * controller is created. Tiles already on the board are not touched.
 */
#include "features/kit/GenericTileSpawnClearOnWinController.h"

#include "board/level_text/LevelGrammar.h"
#include "board/spawning/TileSpawnerBehavior.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

REGISTER_TYPE(GenericTileSpawnClearOnWinController, Component);

namespace {

void CreateGenericTileSpawnClearOnWinController(BoardBuild& /*build*/, const Token& token) {
    Match3BoardRenderer::SpawnSpecialController<GenericTileSpawnClearOnWinController>()->ruleEntry = token.Entry(0);
}

const GrammarEntry genericTileSpawnClearOnWinControllerRow{
    ControllerRow{.name = "GenericTileSpawnClearOnWinController",
                  .arguments = {Argument::TileValue},
                  .create = CreateGenericTileSpawnClearOnWinController}};

}  // namespace

void GenericTileSpawnClearOnWinController::Describe(TypeBuilder<GenericTileSpawnClearOnWinController>& type) {
    type.Field("ruleEntry", &GenericTileSpawnClearOnWinController::ruleEntry);
}

void GenericTileSpawnClearOnWinController::OnStart() {
    Match3BoardGameLogic::Instance()->OnWinPending.OnEventRaised.Subscribe(
        this, &GenericTileSpawnClearOnWinController::ClearSpawners);
}

void GenericTileSpawnClearOnWinController::ClearSpawners() const {
    // The colour is not compared, so entries of the kind go in every colour.
    const auto isOwnKind = [this](const RuleEntry& entry) { return entry.spawnType == ruleEntry.spawnType; };
    for (const Ref<Match3BoardPiece>& cell : Match3BoardGameLogic::Instance()->Board().Cells()) {
        const Ref<TileSpawnerBehavior> spawner = cell->GetComponent<TileSpawnerBehavior>();
        // Most of the work is skipped here for cells that carry no spawner.
        if (!spawner) continue;
        for (const std::shared_ptr<TileSpawnRule>& rule : spawner->tileSpawnRules) {
            // The rule itself stays in the spawner, even if this leaves it without entries. Doing
            // it again on a rule that two spawners share finds nothing more to erase.
            std::erase_if(rule->ruleEntries, isOwnKind);
        }
    }
}

/*
 * Registers the level text row that makes a spawn controller for sunflowers and fills its rule
 * from the row's arguments. The rules themselves live in the generic base class; this class
 * supplies the kind of tile, when it is made and again when it queues.
 */
#include "features/objects/sunflower/SunflowerController.h"

#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

REGISTER_TYPE(SunflowerController, GenericTileSpawnController);

namespace {

void CreateSunflowerController(BoardBuild& /*build*/, const Token& token) {
    const auto controller = Match3BoardRenderer::SpawnSpecialController<SunflowerController>();
    // Its limits count sunflowers from the start, before it first queues one.
    controller->ruleEntry = {TileSpawnType::SunflowerTile, TileColorType::None};
    controller->ReadRule(token, 0);
}

const GrammarEntry sunflowerControllerRow{ControllerRow{.name = "SunflowerController",
                                                        .arguments = GenericTileSpawnController::ruleArguments,
                                                        .tiles = {TileSpawnType::SunflowerTile},
                                                        .create = CreateSunflowerController}};

}  // namespace

void SunflowerController::AddToImmediateSpawnList() {
    // Set again at each queueing, so that a sunflower without colour goes in whatever ruleEntry
    // held before. numOfExecutions goes along with it.
    ruleEntry = {TileSpawnType::SunflowerTile, TileColorType::None};
    Match3BoardGameLogic::Instance()->AddToImmediateSpawnList(ruleEntry, numOfExecutions);
}

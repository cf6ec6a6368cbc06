/*
 * Queues ice cream scoops for the spawners by a rule read from the level text. The grammar row
 * builds the controller and lets it read its rule; each time scoops are due, a colour is drawn
 * from the manager and the finished entry goes to the game logic.
 */
#include "features/objects/ice_cream/IceCreamScoopSpawnController.h"

#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/objects/ice_cream/IceCreamManager.h"

REGISTER_TYPE(IceCreamScoopSpawnController, GenericTileSpawnController);

namespace {

void CreateIceCreamScoopSpawnController(BoardBuild& /*build*/, const Token& token) {
    const auto controller = Match3BoardRenderer::SpawnSpecialController<IceCreamScoopSpawnController>();
    // Red only fills the place, as AddToImmediateSpawnList puts in a whole new entry.
    controller->ruleEntry = {TileSpawnType::IceCreamScoopTile, TileColorType::Red};
    controller->ReadRule(token, 0);
}

const GrammarEntry iceCreamScoopSpawnControllerRow{ControllerRow{.name = "IceCreamScoopController",
                                                                 .arguments = GenericTileSpawnController::ruleArguments,
                                                                 .tiles = {TileSpawnType::IceCreamScoopTile},
                                                                 .create = CreateIceCreamScoopSpawnController}};

}  // namespace

void IceCreamScoopSpawnController::AddToImmediateSpawnList() {
    ruleEntry = {TileSpawnType::IceCreamScoopTile, IceCreamManager::Instance()->GetRandomConeScoopType()};
    // These settings follow the assignment above because it replaces the entire entry, and one
    // drawn colour serves the whole call.
    ruleEntry.colorSelection = ColorSelectionMethod::ColorBased;
    ruleEntry.randomColor = false;
    Match3BoardGameLogic::Instance()->AddToImmediateSpawnList(ruleEntry, numOfExecutions);
}

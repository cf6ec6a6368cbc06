/*
 * Brings bee hives in through its generic base's spawning and has the honey goal refresh its score
 * when honey is taken. A row of the level grammar creates it, sets the hive as the kind to spawn
 * and reads the rule from the token. The goal is looked up once, in OnStart, and used later from
 * the honey event.
 */
#include "features/creatures/bees/HoneyBeeController.h"

#include "board/goals/WinConditionList.h"
#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/creatures/bees/HoneyBoardPiece.h"
#include "features/creatures/bees/WinDestroyHoneyBee.h"

REGISTER_TYPE(HoneyBeeController, GenericTileSpawnController);

namespace {

void CreateHoneyBeeController(BoardBuild& /*build*/, const Token& token) {
    const auto controller = Match3BoardRenderer::SpawnSpecialController<HoneyBeeController>();
    controller->ruleEntry = {TileSpawnType::BeeTile, TileColorType::None};
    controller->ReadRule(token, 0);
}

const GrammarEntry honeyBeeControllerRow{ControllerRow{.name = "HoneyBeeController",
                                                       .arguments = GenericTileSpawnController::ruleArguments,
                                                       .tiles = {TileSpawnType::BeeTile},
                                                       .create = CreateHoneyBeeController}};

}  // namespace

void HoneyBeeController::OnStart() {
    GenericTileSpawnController::OnStart();
    HoneyBoardPiece::OnHoneyCatched.Subscribe(this, &HoneyBeeController::HoneyBoardPiece_OnHoneyCatched);
    // The goal may be missing from a level, so the honey handler tests this before using it.
    winCondition = Match3BoardGameLogic::Instance()->winConditions->Get<WinDestroyHoneyBee>();
}

void HoneyBeeController::OnDestroy() {
    // The event is static and outlives the controller; a subscription left behind would call a
    // destroyed object when honey is next taken.
    HoneyBoardPiece::OnHoneyCatched.Unsubscribe(this, &HoneyBeeController::HoneyBoardPiece_OnHoneyCatched);
    GenericTileSpawnController::OnDestroy();
}

void HoneyBeeController::AddToImmediateSpawnList() {
    // Written anew at each call, so that a colourless hive is queued whatever the entry held
    // before.
    ruleEntry = {TileSpawnType::BeeTile, TileColorType::None};
    Match3BoardGameLogic::Instance()->AddToImmediateSpawnList(ruleEntry, numOfExecutions);
}

void HoneyBeeController::HoneyBoardPiece_OnHoneyCatched(HoneyBoardPiece& /*cell*/) {
    if (winCondition) winCondition->RaiseForceScoreUpdate();
}

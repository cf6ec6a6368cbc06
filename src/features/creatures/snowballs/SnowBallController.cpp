/*
 * Brings snowballs in through the spawners and turns each broken ball into moves. A ball announces
 * its break before its removal starts; the controller answers by giving it a target for its snow
 * and banking its moves. After addMovesDelay the goal is updated and the bank is paid out, with
 * the board held until then. The level-text entries for the controller and for the "MovesSnowBall"
 * limit are here too.
 */
#include "features/creatures/snowballs/SnowBallController.h"

#include "board/goals/LoseMoves.h"
#include "board/goals/WinConditionList.h"
#include "board/level_text/LevelGrammar.h"
#include "board/turn/Holds.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "core/visual/tools/BrimoraTools.h"
#include "engine/Engine.h"
#include "features/creatures/snowballs/SnowBallTile.h"
#include "features/creatures/snowballs/WinDestroySnowBallTile.h"
#include "level/hud/GameMovesLabel.h"

REGISTER_TYPE(SnowBallController, GenericTileSpawnController);

namespace {

// The interface, as the camera of this layer sees it.
constexpr std::string_view interfaceLayer = "UI";

/// Where the interface shows the moves, which is what the snow brings; the interface's origin without it.
Vec3 InterfaceOrigin() {
    const Ref<GameMovesLabel> moves = FindComponent<GameMovesLabel>();
    return moves ? moves->Object().Position() : Vec3(0);
}

void CreateSnowBallController(BoardBuild& /*build*/, const Token& token) {
    const auto controller = Match3BoardRenderer::SpawnSpecialController<SnowBallController>();
    controller->ruleEntry = {TileSpawnType::SnowBallTile, TileColorType::None};
    controller->ReadRule(token, 0);
}

const GrammarEntry snowBallControllerRow{ControllerRow{.name = "SnowBallController",
                                                       .arguments = GenericTileSpawnController::ruleArguments,
                                                       .tiles = {TileSpawnType::SnowBallTile},
                                                       .create = CreateSnowBallController}};

Ref<AbstractLoseCondition> CreateLimit(SceneObject& object, int amount) {
    const Ref<LoseMovesSnowBall> limit = object.AddComponent<LoseMovesSnowBall>();
    limit->SetStartMoves(amount);
    return limit;
}

const GrammarEntry snowBallLimit{LimitRow{.word = "MovesSnowBall", .create = CreateLimit}};

}  // namespace

void SnowBallController::Describe(TypeBuilder<SnowBallController>& type) {
    type.Field("addMovesDelay", &SnowBallController::addMovesDelay)
        .Field("snowBallTargetPositionPortrait", &SnowBallController::snowBallTargetPositionPortrait)
        .Field("snowBallTargetPositionLandscape", &SnowBallController::snowBallTargetPositionLandscape);
}

void SnowBallController::OnStart() {
    GenericTileSpawnController::OnStart();
    SnowBallTile::OnSnowBallTilePreDestroyed.Subscribe(this, &SnowBallController::HandleOnSnowBallTilePreDestroyed);
    // The level may lack this goal, which is why the pointer is tested before use.
    winCondition = Match3BoardGameLogic::Instance()->winConditions->Get<WinDestroySnowBallTile>();
}

void SnowBallController::AddToImmediateSpawnList() {
    ruleEntry = {TileSpawnType::SnowBallTile, TileColorType::None};
    Match3BoardGameLogic::Instance()->AddToImmediateSpawnList(ruleEntry, numOfExecutions);
}

// The z of the offset goes into the conversion between layers, and only x and y are added to its
// result. In landscape the snow thus ends 0.3 left of and 0.3 below the converted point by
// default; in portrait, or on a square screen, it is 0.5 left.
Vec3 SnowBallController::CurrentTargetPosition() const {
    const Vec3 offset =
        Screen::Width() > Screen::Height() ? snowBallTargetPositionLandscape : snowBallTargetPositionPortrait;
    return BrimoraTools::ConvertPositionBetweenLayers(InterfaceOrigin(), interfaceLayer, "Effects", offset.z) +
           Vec3(offset.x, offset.y, 0);
}

void SnowBallController::HandleOnSnowBallTilePreDestroyed(SnowBallTile& ball) {
    // This must be set during the event: the ball hands the position to its renderer as soon as
    // its removal starts.
    ball.snowBallTargetPosition = CurrentTargetPosition();
    extraMovesToAdd += SnowBallTile::EXTRA_MOVES;
    // The turn waits for the moves, so that a ball broken by the last move saves the level rather than arrive late.
    BrimoraTools::DoAfterSeconds(*this, addMovesDelay, [this, hold = std::make_shared<BoardHold>()] {
        // The goal comes first, then the moves, and the release last, so both are in place when
        // the board is let go.
        if (winCondition) winCondition->RaiseForceScoreUpdate();
        AddExtraMoves();
        hold->Release();
    });
}

// The bank is shared by all balls and emptied by the first timer to run. If two balls break half a
// second apart, the bank holds 2 + 2 = 4 when the first timer fires: 3 remaining moves become 7,
// and the second timer adds 0.
void SnowBallController::AddExtraMoves() {
    if (const Ref<LoseMoves> moves = levelLoseType.As<LoseMoves>()) {
        moves->SetRemainingMoves(moves->RemainingMoves() + extraMovesToAdd);
    }
    extraMovesToAdd = 0;
}

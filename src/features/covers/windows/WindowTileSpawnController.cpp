/*
 * Keeps the number of windows up to the limit given in the level. It counts windows through their
 * static init and destroy events, and compares that count plus the queue with the limit after each
 * move and each loss. A missing window is queued for the spawners, not placed directly.
 */
#include "features/covers/windows/WindowTileSpawnController.h"

#include "board/goals/AbstractLoseCondition.h"
#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/covers/windows/WindowTile.h"

REGISTER_TYPE(WindowTileSpawnController, Component);

namespace {

void CreateWindowTileSpawnController(BoardBuild& /*build*/, const Token& token) {
    Match3BoardRenderer::SpawnSpecialController<WindowTileSpawnController>()->maxNumOnBoard = token.Int(0);
}

const GrammarEntry windowTileSpawnControllerRow{ControllerRow{.name = "WindowTileSpawnController",
                                                              .arguments = {Argument::Integer},
                                                              .tiles = {TileSpawnType::WindowTile},
                                                              .create = CreateWindowTileSpawnController}};

}  // namespace

void WindowTileSpawnController::Describe(TypeBuilder<WindowTileSpawnController>& type) {
    type.Field("maxNumOnBoard", &WindowTileSpawnController::maxNumOnBoard);
}

void WindowTileSpawnController::OnWake() {
    // Only one controller may count and queue. A second one destroys itself before it subscribes
    // to anything.
    if (instance && instance != this) {
        Object().Destroy();
        return;
    }
    instance = this;
    WindowTile::OnWindowTileInit.Subscribe(this, &WindowTileSpawnController::HandleOnWindowTileInit);
    WindowTile::OnWindowTileDestroy.Subscribe(this, &WindowTileSpawnController::HandleOnWindowTileDestroy);
}

void WindowTileSpawnController::OnStart() {
    // Keeps a rejected duplicate from queueing windows as well.
    if (instance != this) return;
    Match3BoardGameLogic::Instance()->loseConditions->OnNewMove.Subscribe(this,
                                                                          &WindowTileSpawnController::HandleOnNewMove);
}

void WindowTileSpawnController::HandleOnWindowTileDestroy(WindowTile& /*window*/) {
    // Lowered before the check, so that the place left by this window is refilled at once and not
    // only after the next move.
    --currentOnBoard;
    HandleOnNewMove();
}

void WindowTileSpawnController::HandleOnNewMove() {
    const Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    const int queued = logic.NumInImmediateSpawnList(TileType::Of<WindowTile>());
    // Queued windows count as present, or each move before the spawn would add another. With a
    // limit of 2, one window on the board and none queued, 1 is below 2 and one is queued; on the
    // next move 1 + 1 is not. At most one is added per call, so a larger gap closes over several.
    if (queued + currentOnBoard < maxNumOnBoard && !logic.IsGameOver()) AddToImmediateSpawnList();
}

void WindowTileSpawnController::AddToImmediateSpawnList() {
    Match3BoardGameLogic::Instance()->AddToImmediateSpawnList({TileSpawnType::WindowTile, TileColorType::None});
}

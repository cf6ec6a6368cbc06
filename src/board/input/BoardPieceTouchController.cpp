/*
 * Turns the first finger's screen position into a board cell and raises OnNewBoardPieceSelected
 * when it comes to a piece other than the last one reported. OnFrame picks the points to test,
 * CheckBoardTouch filters them, and ConvertToBoardCoord does the arithmetic. prevBoardCoord stops
 * repeats, and oldTouchPosition links one frame's point to the next.
 */
#include "board/input/BoardPieceTouchController.h"

#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"

REGISTER_TYPE(BoardPieceTouchController, Component);

void BoardPieceTouchController::Describe(TypeBuilder<BoardPieceTouchController>& type) {
    type.Field("interpolate", &BoardPieceTouchController::interpolate)
        .Field("lerpTreshold", &BoardPieceTouchController::lerpTreshold);
}

// Rows grow downward while local y grows upward, hence the minus. Rounding picks the nearest cell
// centre: a local y of -2.4 tile distances gives row 2, and -2.6 gives row 3.
BoardCoord BoardPieceTouchController::ConvertToBoardCoord(Vec2 position) {
    const Vec3 world = Match3BoardGameLogic::Instance()->gameCamera->ScreenToWorld(Vec3(position, 0));
    const Vec3 local = Match3BoardRenderer::Instance()->Object().InverseTransformPoint(world);
    return {.row = RoundToInt(-local.y / Match3BoardRenderer::vertTileDistance),
            .col = RoundToInt(local.x / Match3BoardRenderer::horizTileDistance)};
}

void BoardPieceTouchController::StartInputController() {
    oldTouchPosition.reset();
    SetEnabled(true);
}

void BoardPieceTouchController::ClearLastSelection() {
    prevBoardCoord = BoardCoord::MinusOnes;
    oldTouchPosition.reset();
}

void BoardPieceTouchController::OnEnable() {
    prevBoardCoord = BoardCoord::MinusOnes;
    OnInputStarted.Raise();
}

void BoardPieceTouchController::OnFrame() {
    if (CustomInput::TouchCount() == 0 || Match3BoardGameLogic::Instance()->loseConditions->IsPaused()) return;
    const CustomInput::TouchInfo& touch = CustomInput::GetTouch(0);
    if (touch.onWidget || touch.standIn) return;

    const std::optional<Vec2> from = std::exchange(oldTouchPosition, touch.position);
    const float moved = glm::length(touch.deltaPosition);
    if (!interpolate || !from || moved <= lerpTreshold) return CheckBoardTouch(touch.position, touch);
    // A move of 250 pixels at a threshold of 100 tests t = 0, 0.4 and 0.8.
    for (float t = 0; t < 1; t += lerpTreshold / moved) CheckBoardTouch(Lerp(*from, touch.position, t), touch);
}

void BoardPieceTouchController::CheckBoardTouch(Vec2 position, CustomInput::TouchInfo touchInfo) {
    const BoardCoord boardCoord = ConvertToBoardCoord(position);
    const Ref<Match3BoardPiece> boardPiece = Match3BoardGameLogic::Instance()->Board().Find(boardCoord);
    // prevBoardCoord is kept while no piece is found, so a finger that leaves the board and
    // returns to the same cell reports nothing new.
    if (!boardPiece || boardCoord == prevBoardCoord) return;
    // Set before the event, so that a listener's call to ClearLastSelection is not overwritten.
    prevBoardCoord = boardCoord;
    touchInfo.position = position;
    OnNewBoardPieceSelected.Raise(*boardPiece, touchInfo);
}

#pragma once

#include "board/grid/Match3BoardPiece.h"
#include "board/input/CustomInput.h"

/// While enabled, follows the first finger across the board and reports each cell that it comes to.
class BoardPieceTouchController : public Component {
public:
    static void Describe(TypeBuilder<BoardPieceTouchController>& type);
    /// From screen pixels; the answer may lie off the board.
    static BoardCoord ConvertToBoardCoord(Vec2 position);

    Event<> OnInputStarted;
    Event<Match3BoardPiece&, const CustomInput::TouchInfo&> OnNewBoardPieceSelected;
    Event<> OnInputEnded;

    void StartInputController();
    void StopInputController() { SetEnabled(false); }
    /// Lets the last cell be reported again.
    void ClearLastSelection();
    void CheckBoardTouch(Vec2 position, CustomInput::TouchInfo touchInfo);

    /// A finger that moves more than `lerpTreshold` pixels in a frame is followed in steps of that length.
    bool interpolate = false;
    float lerpTreshold = 100;

private:
    void OnEnable() override;
    void OnDisable() override { OnInputEnded.Raise(); }
    void OnFrame() override;

    BoardCoord prevBoardCoord = BoardCoord::MinusOnes;
    std::optional<Vec2> oldTouchPosition;
};

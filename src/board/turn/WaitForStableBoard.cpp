/*
 * Polls the board once a frame, and not before the next one.
 */
#include "board/turn/WaitForStableBoard.h"

#include "board/turn/Match3BoardGameLogic.h"

Routine BrimoraTools::WaitForStableBoard(Callback onStableBoard) {
    do {
        co_await NextFrame{};
    } while (!Match3BoardGameLogic::Instance()->IsBoardStable());
    onStableBoard();
}

#include "features/covers/mist/MistTile.h"

#include "board/goals/AbstractLoseCondition.h"
#include "board/grid/BoardData.h"
#include "board/moves/BoardShuffleController.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "features/covers/mist/MistBoardPiece.h"

REGISTER_TYPE(MistTile, NormalTile);

void MistTile::Describe(TypeBuilder<MistTile>& type) {
    type.Field("numReplications", &MistTile::numReplications).Field("radius", &MistTile::radius);
}

void MistTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    logic.loseConditions->OnNewMove.Subscribe(this, &MistTile::OnNewMove);
    Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &MistTile::OnPostStableBoard);
    const Ref<MistBoardPiece> home = BoardPiece().As<MistBoardPiece>();
    if (home) mistBoardPieces.push_back(home);
    const BoardCoord here = BoardPiece()->BoardPosition();
    // The square is cut at the board's edges, whatever the board's size.
    for (int row = -radius; row <= radius; ++row) {
        for (int col = -radius; col <= radius; ++col) {
            const Ref<MistBoardPiece> cell = logic.Board().Find({here.row + row, here.col + col}).As<MistBoardPiece>();
            if (!cell) continue;
            cell->owner = this;
            if (cell->HasMist()) mistBoardPieces.push_back(cell);
        }
    }
}

void MistTile::OnNewMove() {
    mistDestroyedThisTurn = false;
    // A spread still due from the move before is not put off any longer.
    if (++newMoveCounter > 1) OnPostStableBoard();
}

void MistTile::OnPostStableBoard() {
    if (newMoveCounter == 0) return;
    --newMoveCounter;
    StartRoutine(Spread());
}

Routine MistTile::Spread() {
    co_await EndOfFrame{};
    while (BoardShuffleController::IsReshuffling()) co_await NextFrame{};
    if (std::exchange(mistDestroyedThisTurn, false) || Match3BoardGameLogic::Instance()->IsGameOver()) co_return;
    if (mistBoardPieces.empty() || !BoardPiece()) co_return;
    const BoardCoord source = BoardPiece()->BoardPosition();
    int index = Random::Range(0, static_cast<int>(mistBoardPieces.size()));
    int left = numReplications;
    bool spread = false;
    // The bound is read anew at each step, so cells covered by this spread extend the walk.
    for (int step = 0; step < std::ssize(mistBoardPieces) && left > 0; ++step) {
        const std::vector<Ref<MistBoardPiece>> valid = mistBoardPieces[index]->GetValidMistReplicationNeighbors(source);
        if (!valid.empty()) {
            const Ref<MistBoardPiece> cell = Random::Pick(valid);
            cell->SetMistState(true);
            mistBoardPieces.push_back(cell);
            --left;
            spread = true;
        }
        index = (index + 1) % static_cast<int>(mistBoardPieces.size());
    }
    // Covered cells may leave the board without a move, which only a settled board finds out.
    if (spread) Match3BoardGameLogic::Instance()->UnsettleBoard();
}

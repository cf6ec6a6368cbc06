/*
 * Counts cleared cells against the wanted classes and, once none is left to clear, lifts a lower
 * score to `targetScore` before the win is reported.
 */
#include "board/goals/WinDestroyBoardPieces.h"

#include "board/goals/ScoreSystem.h"
#include "engine/Engine.h"

REGISTER_TYPE(WinDestroyBoardPieces, WinScore);

void WinDestroyBoardPieces::UpdateBoardPiecesDestroyPairs(const Match3BoardPiece& piece) {
    for (DestroyBoardPiecesPair& pair : destroyBoardPieces) {
        if (!piece.Type().IsA(pair.type->Type())) continue;
        ++pair.current;
        OnStatusChanged.Raise();
        // The first fitting pair takes the cell, so the order of the pairs matters.
        break;
    }
    CheckWin();
}

bool WinDestroyBoardPieces::Check() {
    if (PairTotals(destroyBoardPieces).Left() > 0) return false;
    ScoreSystem& scores = *ScoreSystem::Instance();
    if (scores.Score() < targetScore) scores.SetScore(targetScore);
    return WinScore::Check();
}

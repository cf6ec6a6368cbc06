#pragma once

#include "board/goals/DestroyPairs.h"
#include "board/goals/WinScore.h"

/// The goal of clearing so many cells of given classes, all in one slot; a feature tells it of each.
class WinDestroyBoardPieces : public WinScore {
public:
    /// For each cell counted. It hides the goal's own event, which is still `WinScore::OnStatusChanged`.
    static inline Event<> OnStatusChanged;

    void UpdateBoardPiecesDestroyPairs(const Match3BoardPiece& piece);

    /// Once all cells are cleared it tops the score up to `targetScore`.
    bool Check() override;
    int CalculateObjectiveProgress() const override { return PairTotals(destroyBoardPieces).Percent(); }
    int GetObjectivesLeft() const override { return PairTotals(destroyBoardPieces).Left(); }

    std::vector<DestroyBoardPiecesPair> destroyBoardPieces;
};

#pragma once

#include <vector>

#include "board/grid/BoardData.h"

/// Finds every run of three or more tiles of one colour and notes on each tile where it stands in its runs.
class MatchesFinder {
public:
    static inline Event<MatchesFinder&> OnBoardMatchesFound;
    /// Once for each run until the runs are destroyed; of two that cross, only the vertical one.
    static inline Event<const TileList&> OnNewMatch;

    MatchesFinder() = default;
    explicit MatchesFinder(Ref<BoardData> board) : boardData(std::move(board)) {}

    Ref<BoardData> Board() const { return boardData; }
    void SetBoard(Ref<BoardData> board) { boardData = std::move(board); }

    bool FindMatches();
    /// Run after run, the vertical ones first; a tile in a crossing is listed twice.
    const TileList& LastFoundMatches() const { return lastFoundMatches; }
    /// Lets `OnNewMatch` announce runs through these tiles again.
    void ForgetAnnouncedMatches() { currentlastMatches.clear(); }

private:
    void ScanLine(BoardCoord start, bool isVerticalPass);
    void CheckMatch(const Ref<NormalTile>& currentTile, bool isVerticalPass);
    void EndRun(bool isVerticalPass);
    void CollectNewFoundMatches(bool isVerticalPass);
    void AnnounceRun();

    Ref<BoardData> boardData;
    TileList lastFoundMatches;
    TileList matchesBatch;
    TileList currentlastMatches;
};

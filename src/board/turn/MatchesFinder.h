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
    void SetBoard(Ref<BoardData> board) {
        boardData = std::move(board);
        quietLook.clear();
    }

    bool FindMatches();
    /// Run after run, the vertical ones first; a tile in a crossing is listed twice.
    const TileList& LastFoundMatches() const { return lastFoundMatches; }
    /// Lets `OnNewMatch` announce runs through these tiles again.
    void ForgetAnnouncedMatches() { currentlastMatches.clear(); }

private:
    /// What a scan reads of a cell: which tile stands there, its colour and whether it can be matched.
    struct CellLook {
        Watch tile;
        TileColorType color = TileColorType::None;
        bool canBeMatched = false;
    };

    /// A board that looks as it did when the last scan found nothing would give nothing again, and that scan left
    /// every tile's runs cleared already; it is asked so on every quiet frame.
    bool IsAsLeftQuiet() const;
    void RememberQuiet();
    static CellLook LookAt(const Match3BoardPiece& cell);
    void ScanLine(BoardCoord start, bool isVerticalPass);
    /// `currentTile` is null for a cell with none.
    void CheckMatch(NormalTile* currentTile, bool isVerticalPass);
    void EndRun(bool isVerticalPass);
    void CollectNewFoundMatches(bool isVerticalPass);
    void AnnounceRun();

    Ref<BoardData> boardData;
    TileList lastFoundMatches;
    TileList matchesBatch;
    TileList currentlastMatches;
    std::vector<CellLook> quietLook;
    std::uint64_t quietRunsNoted = 0;
    /// Runs noted on tiles by any finder, which a skipped scan would have cleared.
    static inline std::uint64_t runsNoted = 0;
};

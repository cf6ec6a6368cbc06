/*
 * Scans the board for runs, columns first and then rows, and lists their tiles. Each line is fed
 * tile by tile into `matchesBatch`; when a run breaks off or the line ends, a batch that is long
 * enough is noted on its tiles and listed, and the batch is emptied. A scan that finds nothing
 * records how the board looked, and later calls return early while it still looks so.
 */
#include "board/turn/MatchesFinder.h"

#include <algorithm>

#include "board/moves/BoardShuffleController.h"

namespace {
constexpr size_t shortestRun = 3;
}

bool MatchesFinder::FindMatches() {
    lastFoundMatches.clear();
    matchesBatch.clear();
    if (IsAsLeftQuiet()) return false;
    // Emptied before a scan: `RememberQuiet` appends to it, and after a scan that finds runs it
    // must stay empty so that the next call scans again.
    quietLook.clear();
    for (const Ref<Match3BoardPiece>& cell : boardData->Cells()) {
        if (NormalTile* tile = cell->LiveTile()) tile->ResetMatchCountDirections();
    }
    for (int col = 0; col < boardData->NumColumns(); ++col) ScanLine({0, col}, true);
    for (int row = 0; row < boardData->NumRows(); ++row) ScanLine({row, 0}, false);
    if (lastFoundMatches.empty()) {
        RememberQuiet();
        return false;
    }
    OnBoardMatchesFound.Raise(*this);
    return true;
}

MatchesFinder::CellLook MatchesFinder::LookAt(const Match3BoardPiece& cell) {
    const NormalTile* tile = cell.LiveTile();
    if (!tile) return {};
    return {Watch(tile), tile->TileColor(), tile->CanBeMatched()};
}

bool MatchesFinder::IsAsLeftQuiet() const {
    const CellList& cells = boardData->Cells();
    // The count catches runs that another finder has noted on the tiles since: only a real scan
    // clears those.
    if (quietLook.empty() || quietLook.size() != cells.size() || quietRunsNoted != runsNoted) return false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CellLook& then = quietLook[i];
        const NormalTile* tile = cells[i]->LiveTile();
        if (!tile) {
            if (then.tile.Get() || then.tile.IsGone()) return false;  // there was one, which may have died since
            continue;
        }
        if (!then.tile.Watches(tile) || then.color != tile->TileColor() || then.canBeMatched != tile->CanBeMatched())
            return false;
    }
    return true;
}

void MatchesFinder::RememberQuiet() {
    quietRunsNoted = runsNoted;
    for (const Ref<Match3BoardPiece>& cell : boardData->Cells()) quietLook.push_back(LookAt(*cell));
}

void MatchesFinder::ScanLine(BoardCoord start, bool isVerticalPass) {
    // Row by row from the top left, so a step down is a row's length; this runs on every quiet frame.
    const CellList& cells = boardData->Cells();
    const int columns = boardData->NumColumns();
    // With 9 columns, column 4 is read at indexes 4, 13, 22 and so on.
    const int stride = isVerticalPass ? columns : 1;
    const int count = isVerticalPass ? boardData->NumRows() - start.row : columns - start.col;
    for (int step = 0, index = start.row * columns + start.col; step < count; ++step, index += stride) {
        CheckMatch(cells.at(static_cast<size_t>(index))->LiveTile(), isVerticalPass);
    }
    // A run that reaches the last cell has no tile after it to end it; without this it would carry
    // on into the next line.
    EndRun(isVerticalPass);
}

void MatchesFinder::CheckMatch(NormalTile* currentTile, bool isVerticalPass) {
    if (!matchesBatch.empty() && currentTile && currentTile->IsMatchWith(*matchesBatch.front())) {
        matchesBatch.emplace_back(currentTile);
        return;
    }
    EndRun(isVerticalPass);
    // The tile that broke a run may start the next. In A A A B the three As are collected at B,
    // and B becomes the front tile that later ones are compared with.
    if (currentTile && currentTile->CanBeMatched()) matchesBatch.emplace_back(currentTile);
}

void MatchesFinder::EndRun(bool isVerticalPass) {
    if (matchesBatch.size() >= shortestRun) CollectNewFoundMatches(isVerticalPass);
    matchesBatch.clear();
}

void MatchesFinder::CollectNewFoundMatches(bool isVerticalPass) {
    ++runsNoted;
    const int length = static_cast<int>(matchesBatch.size());
    // In a run of four the second tile gets 1 before and 2 after.
    for (int index = 0; index < length; ++index) {
        MatchCount& count = matchesBatch[index]->matchCount;
        (isVerticalPass ? count.vertical : count.horizontal) = {.before = index, .after = length - 1 - index};
    }
    if (!BoardShuffleController::IsReshuffling()) AnnounceRun();
    lastFoundMatches.insert(lastFoundMatches.end(), matchesBatch.begin(), matchesBatch.end());
}

void MatchesFinder::AnnounceRun() {
    for (const Ref<NormalTile>& tile : matchesBatch) {
        if (std::ranges::find(currentlastMatches, tile) != currentlastMatches.end()) return;
        currentlastMatches.push_back(tile);
    }
    OnNewMatch.Raise(matchesBatch);
}

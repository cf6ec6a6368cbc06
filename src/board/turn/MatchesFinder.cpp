#include "board/turn/MatchesFinder.h"

#include <algorithm>

#include "board/moves/BoardShuffleController.h"

namespace {
constexpr size_t shortestRun = 3;
}

bool MatchesFinder::FindMatches() {
    lastFoundMatches.clear();
    matchesBatch.clear();
    for (const Ref<Match3BoardPiece>& cell : boardData->Cells()) {
        if (const Ref<NormalTile> tile = cell->Tile()) tile->ResetMatchCountDirections();
    }
    for (int col = 0; col < boardData->NumColumns(); ++col) ScanLine({0, col}, true);
    for (int row = 0; row < boardData->NumRows(); ++row) ScanLine({row, 0}, false);
    if (lastFoundMatches.empty()) return false;
    OnBoardMatchesFound.Raise(*this);
    return true;
}

void MatchesFinder::ScanLine(BoardCoord start, bool isVerticalPass) {
    // Row by row from the top left, so a step down is a row's length; this runs on every quiet frame.
    const CellList& cells = boardData->Cells();
    const int columns = boardData->NumColumns();
    const int stride = isVerticalPass ? columns : 1;
    const int count = isVerticalPass ? boardData->NumRows() - start.row : columns - start.col;
    for (int step = 0, index = start.row * columns + start.col; step < count; ++step, index += stride) {
        CheckMatch(cells.at(static_cast<size_t>(index))->Tile(), isVerticalPass);
    }
    EndRun(isVerticalPass);
}

void MatchesFinder::CheckMatch(const Ref<NormalTile>& currentTile, bool isVerticalPass) {
    if (!matchesBatch.empty() && currentTile && currentTile->IsMatchWith(*matchesBatch.front())) {
        matchesBatch.push_back(currentTile);
        return;
    }
    EndRun(isVerticalPass);
    if (currentTile && currentTile->CanBeMatched()) matchesBatch.push_back(currentTile);
}

void MatchesFinder::EndRun(bool isVerticalPass) {
    if (matchesBatch.size() >= shortestRun) CollectNewFoundMatches(isVerticalPass);
    matchesBatch.clear();
}

void MatchesFinder::CollectNewFoundMatches(bool isVerticalPass) {
    const int length = static_cast<int>(matchesBatch.size());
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

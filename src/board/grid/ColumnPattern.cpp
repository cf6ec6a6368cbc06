/*
 * Walks one column's rows, both ends included, up or down.
 */
#include "board/grid/ColumnPattern.h"

ColumnPattern::ColumnPattern(int columnIdx, int startRow, int endRow)
    : columnIdx(columnIdx), startRow(startRow), endRow(endRow), iteratorIdx(startRow) {}

ColumnPattern::ColumnPattern(int columnIdx, int columnHeight) : ColumnPattern(columnIdx, 0, columnHeight - 1) {}

void ColumnPattern::ResetIterator() { iteratorIdx = startRow; }

std::optional<BoardCoord> ColumnPattern::GetNextPatternCoord() {
    const int step = startRow <= endRow ? 1 : -1;
    // From row 3 to row 1 the step is -1: rows 3, 2 and 1 are given, and the walk ends at 0.
    if (iteratorIdx == endRow + step) return std::nullopt;
    const BoardCoord next{iteratorIdx, columnIdx};
    iteratorIdx += step;
    return next;
}

#pragma once

#include <optional>

#include "board/grid/BoardCoord.h"

/// A shape on the board that hands out its cells one at a time.
class AbstractPatternShape {
public:
    virtual ~AbstractPatternShape() = default;

    virtual void ResetIterator() = 0;
    /// Nothing once every cell has been given.
    virtual std::optional<BoardCoord> GetNextPatternCoord() = 0;
};

/// A stretch of one column, walked from its start row to its end row in either direction.
class ColumnPattern : public AbstractPatternShape {
public:
    ColumnPattern(int columnIdx, int startRow, int endRow);
    ColumnPattern(int columnIdx, int columnHeight);

    void ResetIterator() override;
    std::optional<BoardCoord> GetNextPatternCoord() override;

private:
    int columnIdx;
    int startRow;
    int endRow;
    int iteratorIdx;
};

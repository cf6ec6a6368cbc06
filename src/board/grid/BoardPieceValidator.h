#pragma once

#include <memory>

#include "board/grid/Match3BoardPiece.h"

/// A test of cells that can be inverted and put in front of another, for features that pick a cell at random.
class BoardPieceValidator {
public:
    explicit BoardPieceValidator(bool inverse = false) : checkInverse(inverse) {}
    explicit BoardPieceValidator(std::unique_ptr<BoardPieceValidator> validator, bool inverse = false)
        : internalValidator(std::move(validator)), checkInverse(inverse) {}
    virtual ~BoardPieceValidator() = default;

    /// The running board's cells that hold a tile and are not listed, shuffled.
    static CellList AvailableBoardPieces(const CellList& except = {});

    bool IsCandidate(const Ref<Match3BoardPiece>& cell) const;
    /// A random cell that passes, one of `preferred` if possible; none, with a warning, if no cell does.
    Ref<Match3BoardPiece> GetCandidate(CellList preferred = {}, const CellList& piecesToExclude = {}) const;

protected:
    /// Asks the inner validator; an override adds its own test.
    virtual bool CheckCandidate(Match3BoardPiece& cell) const;

private:
    std::unique_ptr<BoardPieceValidator> internalValidator;
    bool checkInverse;
};

/// Passes a cell that holds a plain tile at rest.
class NormalTileValidator : public BoardPieceValidator {
public:
    using BoardPieceValidator::BoardPieceValidator;

protected:
    bool CheckCandidate(Match3BoardPiece& cell) const override;
};

#pragma once

#include "board/grid/BoardPieceValidator.h"
#include "features/kit/DropperBehaviour.h"

/// Which exits let out which tiles, and the exits that life drops need.
namespace DropperHelper {

/// False for a cell that is no exit.
bool AllowsDropperType(const Match3BoardPiece& cell, const NormalTile& tile);
inline bool AllowsDropperType(const DropperBehaviour& exit, DropperType type) {
    return (exit.dropperTypeMask & type) != 0;
}

/// Makes the lowest cell with an ordinary tile in each column an unmarked exit for life drops.
void ResetBoardDropPositions();
bool IsValidCollectibleDropper(const Match3BoardPiece& cell);
inline bool IsValidLifeDropper(const Match3BoardPiece& cell) { return IsValidCollectibleDropper(cell); }

void TryAddDropper(Match3BoardPiece& cell, DropperType type);
Ref<DropperBehaviour> AddDropperBehaviour(Match3BoardPiece& cell, DropperType type);
inline void AddDropperType(DropperBehaviour& exit, DropperType type) { exit.dropperTypeMask |= type; }
void ResetDropperMask(Match3BoardPiece& cell);

}  // namespace DropperHelper

/// Passes a cell that is no exit.
class DropTileValidator : public BoardPieceValidator {
public:
    using BoardPieceValidator::BoardPieceValidator;

protected:
    bool CheckCandidate(Match3BoardPiece& cell) const override;
};

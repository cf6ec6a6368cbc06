/*
 * Matches exits to tiles by bit masks and moves the exits for collectibles and lives as the board
 * changes. `ResetBoardDropPositions` picks a cell in each column that has a suitable one, opens it
 * for both kinds, and sets exits further up back to their starting masks. Exits are added or
 * widened, never removed.
 */
#include "features/kit/DropperHelper.h"

#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

bool DropperHelper::AllowsDropperType(const Match3BoardPiece& cell, const NormalTile& tile) {
    const Ref<DropperBehaviour> exit = cell.GetComponent<DropperBehaviour>();
    // One shared bit is enough: a mask of 5 lets out a tile of kind 1, but not one of kind 2.
    return exit && (exit->dropperTypeMask & tile.ExitKinds()) != 0;
}

void DropperHelper::ResetBoardDropPositions() {
    const BoardData& board = Match3BoardRenderer::Instance()->Board();
    std::vector<bool> hasExit(board.NumColumns());
    const std::vector<Ref<Match3BoardPiece>>& cells = board.Cells();
    // Going backwards meets the lowest cells first, which relies on the board listing lower cells
    // after upper ones.
    for (auto each = cells.rbegin(); each != cells.rend(); ++each) {
        const Ref<Match3BoardPiece>& cell = *each;
        const int column = cell->BoardPosition().col;
        if (hasExit[column]) {
            ResetDropperMask(*cell);
            continue;
        }
        if (IsValidCollectibleDropper(*cell)) TryAddDropper(*cell, CollectibleDropper);
        // The call before has made sure of an exit, so this one adds a bit to it: a new exit goes
        // from 2 to 6, and a level's own simple exit ends at 1 + 2 + 4 = 7.
        if (IsValidLifeDropper(*cell)) TryAddDropper(*cell, LifeDropper);
        hasExit[column] = IsValidLifeDropper(*cell);
    }
}

bool DropperHelper::IsValidCollectibleDropper(const Match3BoardPiece& cell) {
    return !cell.IsEmpty() && cell.HasTile() && !cell.Tile()->HasTag(TilesInteractionTag::DropIgnore);
}

void DropperHelper::TryAddDropper(Match3BoardPiece& cell, DropperType type) {
    if (const Ref<DropperBehaviour> exit = cell.GetComponent<DropperBehaviour>()) {
        AddDropperType(*exit, type);
    } else {
        AddDropperBehaviour(cell, type);
    }
}

Ref<DropperBehaviour> DropperHelper::AddDropperBehaviour(Match3BoardPiece& cell, DropperType type) {
    const Ref<DropperBehaviour> exit = cell.Object().AddComponent<DropperBehaviour>();
    exit->dropperTypeMask = type;
    // With 0 to go back to, `ResetDropperMask` closes this exit completely once a lower cell takes
    // over.
    exit->startLevelDropMask = 0;
    exit->RemoveIndicator();
    return exit;
}

void DropperHelper::ResetDropperMask(Match3BoardPiece& cell) {
    if (const Ref<DropperBehaviour> exit = cell.GetComponent<DropperBehaviour>())
        exit->dropperTypeMask = exit->startLevelDropMask;
}

bool DropTileValidator::CheckCandidate(Match3BoardPiece& cell) const {
    // The component alone counts, so an exit whose mask is 0 is refused too.
    return BoardPieceValidator::CheckCandidate(cell) && !cell.GetComponent<DropperBehaviour>();
}

/*
 * Picks a random cell that passes a chain of tests. GetCandidate tries the preferred cells first,
 * then the board's other cells with a tile, each group in its own shuffled order. IsCandidate
 * wraps the virtual CheckCandidate and applies the inversion there, so an override gives its plain
 * answer.
 */
#include "board/grid/BoardPieceValidator.h"

#include <algorithm>

#include "board/turn/Match3BoardGameLogic.h"
#include "core/extensions/ListExtensions.h"
#include "engine/Engine.h"

namespace {

bool Lists(const CellList& cells, const Ref<Match3BoardPiece>& cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

}  // namespace

CellList BoardPieceValidator::AvailableBoardPieces(const CellList& except) {
    CellList available;
    for (const Ref<Match3BoardPiece>& cell : Match3BoardGameLogic::Instance()->Board().Cells()) {
        if (cell->HasTile() && !Lists(except, cell)) available.push_back(cell);
    }
    ListExtensions::Shuffle(available);
    return available;
}

bool BoardPieceValidator::IsCandidate(const Ref<Match3BoardPiece>& cell) const {
    // With checkInverse set, a cell passes when CheckCandidate answers false; a null cell fails
    // either way.
    return cell && CheckCandidate(*cell) != checkInverse;
}

bool BoardPieceValidator::CheckCandidate(Match3BoardPiece& cell) const {
    // The inner validator answers through IsCandidate, so its own inversion is already applied.
    return !internalValidator || internalValidator->IsCandidate(cell);
}

Ref<Match3BoardPiece> BoardPieceValidator::GetCandidate(CellList preferred, const CellList& piecesToExclude) const {
    ListExtensions::Shuffle(preferred);
    // Leaving out the preferred cells keeps them from being tried twice.
    const CellList others = AvailableBoardPieces(preferred);
    preferred.insert(preferred.end(), others.begin(), others.end());
    for (const Ref<Match3BoardPiece>& cell : preferred) {
        if (!Lists(piecesToExclude, cell) && IsCandidate(cell)) return cell;
    }
    Log::Warning(" ******** SIN CANDIDATOS. LA PIEZA ES NULA ******* ");
    return {};
}

bool NormalTileValidator::CheckCandidate(Match3BoardPiece& cell) const {
    const Ref<NormalTile> tile = cell.Tile();
    return BoardPieceValidator::CheckCandidate(cell) && !cell.IsEmpty() && tile && tile->IsPlain() && tile->IsIdle();
}

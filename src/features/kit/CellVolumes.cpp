/*
 * Adds a trigger box on the BoardPiece layer to the board's cells that have no collider.
 */
#include "features/kit/CellVolumes.h"

#include "board/grid/BoardData.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"

void CellVolumes::Ensure(const BoardData& board) {
    for (const Ref<Match3BoardPiece>& cell : board.Cells()) {
        // A null entry is passed over, and a collider found on the cell is left as it is.
        if (!cell || cell->GetComponent<Collider>()) continue;
        const Ref<BoxCollider> volume = cell->Object().AddComponent<BoxCollider>();
        volume->isTrigger = true;
        volume->SetCenter({0, 0, 0.5f});
        // Reported after the tiles, as the other cells' volumes are.
        cell->Object().SetLayer(Layers::Named("BoardPiece"));
    }
}

/*
 * Scans the four straight lines out from a wheel's cell and turns the best one into a hit side.
 * AdjustHitDirection runs the scan with one pair of tests after another, and
 * DirectionWithMostTargets counts the targets on each line up to its stopper. The wheel rolls away
 * from the side it is hit on, so the result is the side opposite the chosen line. The class keeps
 * no state.
 */
#include "features/objects/fireworks_wheel/FireworksWheelTileDirectionChooser.h"

#include "board/grid/BoardData.h"
#include "engine/Engine.h"
#include "features/kit/TileKinds.h"

OrthogonalTileSides FireworksWheelTileDirectionChooser::AdjustHitDirection(const AbstractTile& sourceTile,
                                                                           OrthogonalTileSides hitDirection) const {
    if (IsSide(hitDirection)) return hitDirection;
    const auto sameColor = [](const Ref<NormalTile>& tile, const AbstractTile& source) {
        return IsOfSameColor(tile, source);
    };
    const auto blocker = [](const Ref<NormalTile>& tile, const AbstractTile& /*source*/) {
        return IsBlockerTile(tile);
    };
    const auto colored = [](const Ref<NormalTile>& tile, const AbstractTile& /*source*/) {
        return IsDestroyableColoredTile(tile);
    };
    const auto anyCell = [](const Ref<NormalTile>& tile, const AbstractTile& /*source*/) { return CanBeTile(tile); };
    // Order is priority: a later pass counts only if the earlier ones found no target at all, so
    // one tile of the wheel's colour beats five blockers. The blocker pass has to stop at holes
    // instead of blockers, or it would end before counting its first target.
    const std::pair<TargetTest, StopperTest> passes[] = {
        {sameColor, IsBlockerBoardPiece},
        {blocker, IsEmptyBoardPiece},
        {colored, IsEmptyBoardPiece},
        {anyCell, IsEmptyBoardPiece},
    };
    for (const auto& [isTarget, isStopper] : passes) {
        const OrthogonalTileSides side = DirectionWithMostTargets(sourceTile, isTarget, isStopper);
        if (side != OrthogonalTileSides::None) return side;
    }
    return GetRandomDirection(OrthogonalTileSides::None);
}

OrthogonalTileSides FireworksWheelTileDirectionChooser::DirectionWithMostTargets(const AbstractTile& sourceTile,
                                                                                 const TargetTest& isTarget,
                                                                                 const StopperTest& isStopper) const {
    const Ref<Match3BoardPiece>& start = sourceTile.BoardPiece();
    const Ref<BoardData> board = sourceTile.Board();
    if (!start || !board) return OrthogonalTileSides::None;
    int bestCount = 0;
    int bestSide = -1;
    for (int side = 0; side < 4; ++side) {
        const BoardCoord step = OffsetOf(sideLinkTypes.at(side));
        int count = 0;
        // The source's own cell is not counted. The loop has no bound of its own, so a stopper
        // test must accept a null cell; that is what ends a line at the board's edge and guards
        // the use of cell below.
        for (BoardCoord at = start->BoardPosition() + step;; at = at + step) {
            const Ref<Match3BoardPiece> cell = board->Find(at);
            if (isStopper(cell)) break;
            if (isTarget(cell->Tile(), sourceTile)) ++count;
        }
        // A tie keeps the lower side index, because only a strictly higher count replaces the
        // best.
        if (count > bestCount) {
            bestCount = count;
            bestSide = side;
        }
    }
    // Two steps round the four sides is the opposite one: a best line at index 3 gives (3 + 2) % 4
    // = 1.
    return bestSide < 0 ? OrthogonalTileSides::None : static_cast<OrthogonalTileSides>((bestSide + 2) % 4);
}

// Reached from AdjustHitDirection when even the any-cell pass counts nothing: the neighbours are
// all holes or off the board, or the wheel has no cell or board. The argument is ignored.
OrthogonalTileSides FireworksWheelTileDirectionChooser::GetRandomDirection(OrthogonalTileSides /*side*/) {
    return static_cast<OrthogonalTileSides>(Random::Range(0, 4));
}

OrthogonalTileSides FireworksWheelTileDirectionChooser::GetOppositedDirection(OrthogonalTileSides side) {
    return static_cast<OrthogonalTileSides>((SideIndex(side) + 2) % 4);
}

int FireworksWheelTileDirectionChooser::GetOrthogonalHitDirection(OrthogonalTileSides side) {
    switch (side) {
        case OrthogonalTileSides::Top:
        case OrthogonalTileSides::Bottom: return 1;
        case OrthogonalTileSides::Right:
        case OrthogonalTileSides::Left: return 0;
        default: break;
    }
    Log::Warning("[fireworksWheelEffect] GetOrthogonalHitDirection shouldn't be called with hitDirection not assigned");
    return 0;
}

// Being empty is a property of the cell, not a lack of a tile: a cell without a tile can still be
// rolled over and landed in.
bool FireworksWheelTileDirectionChooser::IsEmptyBoardPiece(const Ref<Match3BoardPiece>& cell) {
    return !cell || cell->IsEmpty();
}

bool FireworksWheelTileDirectionChooser::IsBlockerBoardPiece(const Ref<Match3BoardPiece>& cell) {
    return IsEmptyBoardPiece(cell) || IsBlockerTile(cell->Tile());
}

// A source that is not a NormalTile matches nothing, which leaves the choice to the later passes.
bool FireworksWheelTileDirectionChooser::IsOfSameColor(const Ref<NormalTile>& tile, const AbstractTile& source) {
    const auto* wheel = dynamic_cast<const NormalTile*>(&source);
    return tile && wheel && tile->TileColor() == wheel->TileColor();
}

bool FireworksWheelTileDirectionChooser::IsBlockerTile(const Ref<NormalTile>& tile) {
    return tile && !tile->HasTag(TilesInteractionTag::NotSpecial);
}

bool FireworksWheelTileDirectionChooser::IsDestroyableColoredTile(const Ref<NormalTile>& tile) {
    return tile && (tile->IsPlain() || IsOfKind(tile, TileSpawnType::ChristmasBallTile));
}

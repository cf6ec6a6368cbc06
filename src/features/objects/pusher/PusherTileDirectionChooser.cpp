/*
 * Picks a firing side by walking outward from the pusher's cell and counting the cells that pass a
 * target test until a stop test ends the walk. FindBestHitDirection tries the wanted side first,
 * then the sides its axis allows, with tests of falling priority, and falls back to chance when no
 * walk finds a cell. The chooser keeps no state of its own, so an answer depends on the board, the
 * pusher and the random draws.
 */
#include "features/objects/pusher/PusherTileDirectionChooser.h"

#include "board/grid/BoardData.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "features/kit/BoardArea.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"
#include "features/objects/pusher/PusherTile.h"
#include "features/objects/pusher/PusherTileController.h"

namespace {

constexpr std::array chooserSides{OrthogonalTileSides::Top, OrthogonalTileSides::Right, OrthogonalTileSides::Bottom,
                                  OrthogonalTileSides::Left};

/// The farthest a walk goes, in cells.
constexpr int reach = 4;

// Side indices 0 to 3 become link values 0, 2, 4 and 6; the odd links between them are not walked.
LinkType ChooserLinkOf(int dirIndex) { return static_cast<LinkType>(2 * dirIndex); }

OrthogonalTileSides AxisAcross(OrthogonalTileSides side) {
    const bool isUpright = side == OrthogonalTileSides::Top || side == OrthogonalTileSides::Bottom;
    return isUpright ? OrthogonalTileSides::Horizontal : OrthogonalTileSides::Vertical;
}

}  // namespace

OrthogonalTileSides PusherTileDirectionChooser::FindBestHitDirection(const PusherTile& sourceTile,
                                                                     OrthogonalTileSides pushDirection) const {
    // Values beyond the four sides, other than the two axes and None, are handed back untouched.
    if (pushDirection >= OrthogonalTileSides::Count && pushDirection != OrthogonalTileSides::Horizontal &&
        pushDirection != OrthogonalTileSides::Vertical && pushDirection != OrthogonalTileSides::None) {
        return pushDirection;
    }
    OrthogonalTileSides wanted = pushDirection;
    if (IsSide(wanted)) {
        // CanBeTile accepts whatever a cell holds, so a single cell ahead is enough to keep the
        // wanted side.
        const bool countsACell =
            GetScore(SideIndex(wanted), sourceTile.BoardPiece(), sourceTile, wanted, CanBeTile, IsFarBoardPiece) > 0;
        if (countsACell) return wanted;
        // With no cell on the wanted side, the search turns to the crossing axis: Top without a
        // cell above becomes Horizontal, and then walks up or down stop at their first step
        // because the row differs.
        wanted = AxisAcross(wanted);
    }
    // The order is the priority: one side with a single pushable tile is taken before another with
    // four blockers. As the last argument asks for a random pick, a score here only decides
    // whether a side is a candidate, so a side scoring 1 can win over one scoring 3.
    for (const TargetTest& isTarget : {TargetTest(IsPushable), TargetTest(IsBlockerTile), TargetTest(CanBeTile)}) {
        const OrthogonalTileSides chosen =
            DirectionWithMostTargets(sourceTile, wanted, isTarget, IsFarBoardPiece, true);
        // By now wanted is an axis or None, so getting it back means that no side scored and the
        // next test is due.
        if (IsSide(chosen)) return chosen;
    }
    return GetRandomDirection(wanted);
}

OrthogonalTileSides PusherTileDirectionChooser::DirectionWithMostTargets(const PusherTile& sourceTile,
                                                                         OrthogonalTileSides targetedDirection,
                                                                         const TargetTest& isTarget,
                                                                         const StopTest& isStop,
                                                                         bool randomBetweenCandidates) const {
    std::vector<OrthogonalTileSides> candidates;
    OrthogonalTileSides best = targetedDirection;
    int bestScore = 0;
    for (const OrthogonalTileSides side : chooserSides) {
        const int score =
            GetScore(SideIndex(side), sourceTile.BoardPiece(), sourceTile, targetedDirection, isTarget, isStop);
        if (score <= 0) continue;
        candidates.push_back(side);
        // The strict comparison lets the earlier side in chooserSides win a tie.
        if (score > bestScore) {
            bestScore = score;
            best = side;
        }
    }
    if (candidates.empty()) return targetedDirection;
    if (!randomBetweenCandidates) return best;
    return Random::Pick(candidates);
}

int PusherTileDirectionChooser::GetScore(int dirIndex, const Ref<Match3BoardPiece>& cell, const PusherTile& sourceTile,
                                         OrthogonalTileSides targetedDirection, const TargetTest& isTarget,
                                         const StopTest& isStop) const {
    if (!cell) return 0;
    int score = 0;
    // The walk starts at the neighbour, so the pusher's own cell is not counted. Distance is
    // measured from the starting cell, not from the previous one. The stop test must return true
    // for null, because the body reads the walked cell without checking it and this is what ends a
    // walk at a missing neighbour.
    for (Ref<Match3BoardPiece> walked = cell->GetNeighbor(ChooserLinkOf(dirIndex));
         !isStop(walked, cell, targetedDirection); walked = walked->GetNeighbor(ChooserLinkOf(dirIndex))) {
        if (isTarget(walked->Tile(), sourceTile)) ++score;
    }
    return score;
}

bool PusherTileDirectionChooser::IsFarBoardPiece(const Ref<Match3BoardPiece>& target,
                                                 const Ref<Match3BoardPiece>& source,
                                                 OrthogonalTileSides targetedDirection) {
    if (!target || !source) return true;
    const BoardCoord gap = target->BoardPosition() - source->BoardPosition();
    if (targetedDirection == OrthogonalTileSides::Horizontal && gap.row != 0) return true;
    if (targetedDirection == OrthogonalTileSides::Vertical && gap.col != 0) return true;
    // The fourth cell out still counts and the fifth stops the walk, so with this test a side
    // scores 4 at most.
    return std::abs(gap.col) + std::abs(gap.row) > reach;
}

bool PusherTileDirectionChooser::IsPushable(const Ref<NormalTile>& target, const PusherTile& source) {
    return target && target->HasTag(TilesInteractionTag::BlowHornWindPushed) && source.Controller().IsPushable(target);
}

bool PusherTileDirectionChooser::IsBlockerTile(const Ref<NormalTile>& target, const PusherTile& /*source*/) {
    if (!target || target->HasTag(TilesInteractionTag::NotSpecial) || target.Is<PusherTile>()) return false;
    const HitPoints* fire = AnswersOf<HitPoints>(target, TileSpawnType::FireTile);
    // A fire tile counts as a blocker once it has lost hit points: 3 of 3 does not count, 2 of 3
    // does. Special tiles of other kinds count at once.
    return !fire || fire->HP() != fire->MaxHP();
}

bool PusherTileDirectionChooser::CanBeTile(const Ref<NormalTile>& /*target*/, const PusherTile& /*source*/) {
    return true;
}

OrthogonalTileSides PusherTileDirectionChooser::GetRandomDirection(OrthogonalTileSides direction) {
    switch (direction) {
        case OrthogonalTileSides::Horizontal:
            return Random::Range(0, 2) == 0 ? OrthogonalTileSides::Top : OrthogonalTileSides::Bottom;
        case OrthogonalTileSides::Vertical:
            return Random::Range(0, 2) == 0 ? OrthogonalTileSides::Right : OrthogonalTileSides::Left;
        case OrthogonalTileSides::None: return Random::Pick(chooserSides);
        default: return direction;
    }
}

OrthogonalTileSides PusherTileDirectionChooser::GetOppositedDirection(OrthogonalTileSides side) {
    // Two steps round the ring of four give the opposite side: index 3 goes to 5 % 4 = 1, and a
    // second call leads back to 3.
    return static_cast<OrthogonalTileSides>((SideIndex(side) + 2) % 4);
}

int PusherTileDirectionChooser::GetOrthogonalHitDirection(OrthogonalTileSides side) {
    switch (side) {
        case OrthogonalTileSides::Top:
        case OrthogonalTileSides::Bottom: return 1;
        case OrthogonalTileSides::Right:
        case OrthogonalTileSides::Left: return 0;
        // The error result equals that of Right and Left, so a caller can't tell a bad input from
        // the value alone.
        default: Log::Error("[PusherTileDirectionChooser] {} is no side", SideIndex(side)); return 0;
    }
}

bool PusherTileDirectionChooser::IsGoingOutsideTheBoard(const NormalTile& tile, OrthogonalTileSides side) {
    // A tile without a cell, or a direction that is no side, is reported as staying on the board.
    // Past this line the default case below can only mean Top.
    if (!tile.BoardPiece() || !IsSide(side)) return false;
    const BoardArea area(Match3BoardGameLogic::Instance()->Board());
    const BoardCoord at = tile.BoardPiece()->BoardPosition();
    switch (side) {
        case OrthogonalTileSides::Right: return at.col == area.LastColumn();
        case OrthogonalTileSides::Bottom: return at.row == area.LastRow();
        case OrthogonalTileSides::Left: return at.col == 0;
        default: return at.row == 0;
    }
}

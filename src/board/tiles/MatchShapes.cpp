#include "board/tiles/MatchShapes.h"

#include "board/view/Match3BoardRenderer.h"

namespace {

/// Runs of three or four cross here: an L, a T or a plus.
bool IsIntersection(const NormalTile& tile) {
    // A length of five or more fails, so a tile in runs of 5 and 3 is no bomb centre and is left
    // to the colour bomb check.
    const auto isShortRun = [](RunPosition run) { return run.Length() == 3 || run.Length() == 4; };
    return isShortRun(tile.matchCount.horizontal) && isShortRun(tile.matchCount.vertical);
}

/// The third tile of five or more.
bool IsMiddle(const NormalTile& tile) {
    // `before` must be exactly 2, so a run has one such tile however long it is: in a run of six
    // it is the third, with 3 after it, and not the fourth.
    const auto isThirdOfFive = [](RunPosition run) { return run.before == 2 && run.after >= 2; };
    return isThirdOfFive(tile.matchCount.horizontal) || isThirdOfFive(tile.matchCount.vertical);
}

}  // namespace

bool MatchShapes::RunAxis::IsPureFour(const NormalTile& tile) const {
    return (tile.matchCount.*along).Length() == 4 && !(tile.matchCount.*across).IsRun();
}

MatchShapes::MatchShapes(NormalTile& tile) : tile(tile), cell(*tile.BoardPiece()) {}

bool MatchShapes::CheckForSpawnPatterns() {
    if (!Match3BoardRenderer::Instance()->RunsMakeSpecialTiles()) return false;
    return CheckForBomb() || CheckForColorBomb() || CheckForDirectionalDestroy();
}

bool MatchShapes::CheckForBomb() {
    Ref<NormalTile> centre = IsIntersection(tile) ? Ref<NormalTile>(tile) : FindCloseCentre(IsIntersection);
    if (!centre) centre = FindFarCentre(IsIntersection);
    return centre && SpawnTriggerTile(*centre, TileSpawnType::BombTile, NormalTile::OnBombTileCreatedFromMatch);
}

bool MatchShapes::CheckForColorBomb() {
    Ref<NormalTile> centre = IsMiddle(tile) ? Ref<NormalTile>(tile) : FindCloseCentre(IsMiddle);
    // A tile that the player moved does not stand in for a middle two cells away, though it can
    // for one right beside it.
    if (!centre && !tile.movedByInput) centre = FindFarCentre(IsMiddle);
    return centre &&
           SpawnTriggerTile(*centre, TileSpawnType::ColorBombTile, NormalTile::OnColorBombTileCreatedFromMatch);
}

bool MatchShapes::CheckForDirectionalDestroy() {
    // The destroyer fires across the run that made it.
    constexpr RunAxis horizontal{&MatchCount::horizontal, &MatchCount::vertical, LinkType::Right,
                                 TileSpawnType::ColumnDestroyTile};
    constexpr RunAxis vertical{&MatchCount::vertical, &MatchCount::horizontal, LinkType::Bottom,
                               TileSpawnType::RowDestroyTile};
    for (const RunAxis& axis : {horizontal, vertical}) {
        if (axis.IsPureFour(tile)) {
            const RunPosition run = tile.matchCount.*axis.along;
            return run.before > 0 && run.after > 0 ? CheckForDirectionalMiddle(axis) : CheckForDirectionalEdge(axis);
        }
    }
    return false;
}

bool MatchShapes::CheckForDirectionalMiddle(const RunAxis& axis) {
    // The middles of a run of four have `before` 1 and 2, so the first finds the other one step
    // forward and the second one step back.
    const bool isFirstOfTwo = (tile.matchCount.*axis.along).before == 1;
    if (const Ref<NormalTile> otherMiddle = cell.TileAt(isFirstOfTwo ? axis.forward : Opposite(axis.forward))) {
        // The tile that the player moved has the first claim.
        const bool leavesItToOther = otherMiddle->movedByInput && otherMiddle->IsConvertibleIntoTrigger(tile);
        const bool takesIt = tile.movedByInput || (!leavesItToOther && axis.IsPureFour(*otherMiddle));
        if (otherMiddle->willSpawnTriggerTile || !takesIt) return false;
    }
    return SpawnTriggerTile(tile, axis.destroyType, NormalTile::OnDirectionalTileCreatedFromMatch);
}

bool MatchShapes::CheckForDirectionalEdge(const RunAxis& axis) {
    const bool isFirst = (tile.matchCount.*axis.along).before == 0;
    const LinkType inward = isFirst ? axis.forward : Opposite(axis.forward);
    const Ref<NormalTile> near = cell.TileAt(inward);
    const Ref<NormalTile> far = cell.TileAt(inward, 2);
    if (!NeedsStandIn(near) || !NeedsStandIn(far) || !axis.IsPureFour(*near) || !axis.IsPureFour(*far)) return false;
    // Both ends mark the same middle, the one with `before` 1: it is near to the first end and far
    // from the last. The end that is asked second then fails NeedsStandIn, so the run gives one
    // tile.
    return SpawnTriggerTile(isFirst ? *near : *far, axis.destroyType, NormalTile::OnDirectionalTileCreatedFromMatch);
}

bool MatchShapes::NeedsStandIn(const Ref<NormalTile>& centre) const {
    return centre && !centre->IsConvertibleIntoTrigger(tile) && !centre->willSpawnTriggerTile;
}

Ref<NormalTile> MatchShapes::FindCloseCentre(CentreTest isCentre) const {
    for (const LinkType direction : sideLinkTypes) {
        if (const Ref<NormalTile> close = cell.TileAt(direction); NeedsStandIn(close) && isCentre(*close)) return close;
    }
    return {};
}

Ref<NormalTile> MatchShapes::FindFarCentre(CentreTest isCentre) const {
    for (const LinkType direction : sideLinkTypes) {
        const Ref<NormalTile> between = cell.TileAt(direction);
        const Ref<NormalTile> far = cell.TileAt(direction, 2);
        if (NeedsStandIn(far) && between && !between->IsConvertibleIntoTrigger(tile) && isCentre(*far)) return far;
    }
    return {};
}

bool MatchShapes::SpawnTriggerTile(NormalTile& centre, TileSpawnType kind, Event<NormalTile&>& onCreated) {
    // This comes before the marks, so a tile that is refused does not use up the centre's one
    // special tile.
    if (tile.willBeTransformedIntoTriggerTile) return false;
    centre.willSpawnTriggerTile = true;
    tile.willBeTransformedIntoTriggerTile = true;
    const Ref<NormalTile> special =
        Match3BoardRenderer::Instance()->SpawnSpecificTileAt(cell.BoardPosition(), kind, tile.TileColor());
    special->OnCreatedFromMatch();
    onCreated.Raise(*special);
    return true;
}

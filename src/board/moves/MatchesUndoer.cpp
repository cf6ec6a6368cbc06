/*
 * Breaks runs by recolouring: it collects the cells of the matched tiles that may change, then
 * gives each a colour that completes no line with its neighbours and that its colour island
 * allows. Cells are handled one after another, each seeing the changes before it.
 */
#include "board/moves/MatchesUndoer.h"

#include <algorithm>

#include "board/moves/BoardColorIslandsSeparator.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

namespace {

using ColorList = std::vector<TileColorType>;

// A reshuffle touches plain tiles only. Set-up also takes other matchable coloured tiles, except
// trigger tiles, but respects the additional anti-match mark.
bool MayRecolor(const NormalTile& tile, bool isBoardSetup) {
    if (tile.isIgnoredByReshufflingSystem || (isBoardSetup && tile.isTileIgnoredByAntiMatchSystems)) return false;
    return tile.IsPlain() || (isBoardSetup && tile.canHaveColor && tile.CanBeMatched() && !tile.IsTriggerTile());
}

/// The same direction twice means the two cells beyond `start` on that side.
TileColorType GetMatchingColorBetweenDirections(const Match3BoardPiece& start, LinkType dirA, LinkType dirB) {
    // With Right twice, these are the cells one and two steps to the right; with Right and Left,
    // the direct neighbours on both sides.
    const Ref<NormalTile> a = start.TileAt(dirA);
    const Ref<NormalTile> b = start.TileAt(dirB, dirA == dirB ? 2 : 1);
    return a && b && a->CanBeMatched() && b->CanBeMatched() && a->IsMatchWith(*b) ? a->TileColor()
                                                                                  : TileColorType::None;
}

/// The colours with which a tile on the cell would complete a line.
ColorList ComputeIgnoreColorListFromNeighbors(const Match3BoardPiece& start) {
    ColorList colorsToIgnore;
    // Three cases per axis: the cell at the near end, in the middle or at the far end of a line of
    // three. A colour may be listed twice, which does no harm.
    for (const LinkType side : {LinkType::Right, LinkType::Top}) {
        colorsToIgnore.push_back(GetMatchingColorBetweenDirections(start, side, side));
        colorsToIgnore.push_back(GetMatchingColorBetweenDirections(start, side, Opposite(side)));
        colorsToIgnore.push_back(GetMatchingColorBetweenDirections(start, Opposite(side), Opposite(side)));
    }
    std::erase(colorsToIgnore, TileColorType::None);
    return colorsToIgnore;
}

TileColorType GetRandomColorFromAvailableOnes(const RuleEntries& entries, const ColorList& ignoreColors) {
    ColorList allowed;
    for (const RuleEntry& entry : entries) {
        // A random entry frees the choice from the fixed list, leaving just the colours to avoid.
        if (entry.randomColor || entry.spawnType == TileSpawnType::RainbowFlowerTile) {
            return TileSpawnRule::GetRandomTileColorDifferentFrom(ignoreColors);
        }
        if (std::ranges::find(ignoreColors, entry.RuleTileColor()) == ignoreColors.end()) {
            allowed.push_back(entry.RuleTileColor());
        }
    }
    // None results when every fixed colour is to be avoided, or when the cell has no entries at
    // all.
    return allowed.empty() ? TileColorType::None : Random::Pick(allowed);
}

}  // namespace

bool MatchesUndoer::FindMatchesAndUndo(bool isBoardSetup) {
    Log::Info("[MatchesUndoer] FindMatchesAndUndo called... \n{}", matchesFinder.Board()->ToString());
    matchesFinder.FindMatches();
    // Cells are kept rather than tiles, since recolouring replaces the tiles.
    CellList lastMatchedBoardPieces;
    for (const Ref<NormalTile>& tile : matchesFinder.LastFoundMatches()) {
        if (MayRecolor(*tile, isBoardSetup)) lastMatchedBoardPieces.push_back(tile->BoardPiece());
    }
    bool hasReplaced = false;
    for (const Ref<Match3BoardPiece>& cell : lastMatchedBoardPieces) hasReplaced |= Recolor(*cell);
    return hasReplaced;
}

bool MatchesUndoer::Recolor(const Match3BoardPiece& cell) const {
    const ColorList ignoreColors = ComputeIgnoreColorListFromNeighbors(cell);
    // An earlier change may have broken the line already. In a lone row of three reds, the first
    // turns blue; the second then has blue and red beside it, finds nothing to avoid and stays
    // red.
    if (ignoreColors.empty()) return false;
    const TileColorType color = GetRandomColorFromAvailableOnes(
        BoardColorIslandsSeparator::Instance().GetBoardPieceAvailableRuleEntries(cell), ignoreColors);
    // The tile stays as it is if no colour is allowed or its class cannot be made in the chosen
    // one.
    if (color == TileColorType::None || !TilesDictionary::CanMake(cell.Tile()->Class(), color)) return false;
    const Ref<NormalTile> tile = Match3BoardRenderer::Instance()->RecolorTile(*cell.Tile(), color);
    if (OnNewTileSpawned) OnNewTileSpawned(*tile);
    Log::Info("[MatchesUndoer] with tile: {}", tile->ToString());
    return true;
}

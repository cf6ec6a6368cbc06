/*
 * Finds a move by taking one cell after another as the centre that a neighbouring tile is swapped
 * into. The four directions are searched up to two cells deep, and the tiles seen are gathered by
 * colour and in a chain of special tiles. Three tiles of one colour, or a chain of two, prove the
 * move. The gathering lists are cleared for each centre, the found results once per search. If
 * line destroyers wait with a colour, a colour move also needs a pair of neighbours in their
 * colours.
 */
#include "board/moves/PossibleMatchesFinder.h"

#include <algorithm>

#include "board/moves/PowerupPlacer.h"
#include "engine/Engine.h"

namespace {

constexpr size_t tilesInColorMove = 3;

bool AreAdjacent(const NormalTile& a, const NormalTile& b) {
    return a.BoardPiece() && a.BoardPiece()->IsAdjacentTo(b.BoardPiece());
}

bool MustBeSwitched(const NormalTile& tile) { return tile.HasTag(TilesInteractionTag::MustBeSwitchedToMatch); }

bool HoldsIdleTile(const Ref<Match3BoardPiece>& cell) {
    if (!cell || !cell->Tile() || cell->BlocksSwap()) return false;
    const NormalTile& tile = *cell->Tile();
    return !tile.IsDestroying() && !tile.isTileSwitching && !tile.IsBrimora();
}

/// Two singles that face each other across the centre are the line; the third is the one to move.
void DropFirstCollinearPair(TileList& singles) {
    for (auto first = singles.begin(); first != singles.end(); ++first) {
        const auto second = std::find_if(first + 1, singles.end(), [&](const Ref<NormalTile>& other) {
            return (*first)->BoardPiece()->IsCollinearWith(*other->BoardPiece());
        });
        if (second != singles.end()) {
            // The later one goes first, which keeps the iterator to the earlier one valid.
            singles.erase(second);
            singles.erase(first);
            return;
        }
    }
}

}  // namespace

// For the centre: its tile is swapped out, so the player must be able to move it, whatever its
// colour.
bool PossibleMatchesFinder::IsPieceValidForMatch(const Ref<Match3BoardPiece>& cell) {
    return HoldsIdleTile(cell) && !cell->IsBlocked() && cell->Tile()->IsUserMoveable();
}

bool PossibleMatchesFinder::IsPieceValidForSwap(const Ref<Match3BoardPiece>& cell) {
    if (!HoldsIdleTile(cell)) return false;
    const NormalTile& tile = *cell->Tile();
    // An ordinary tile need not be movable here, since it may be one of the two that stay put;
    // HasFoundPossibleMatchForColor checks the one that moves.
    return tile.IsTriggerTile() || MustBeSwitched(tile) ? tile.IsUserMoveable() : tile.CanBeMatched();
}

bool PossibleMatchesFinder::IsPieceValidDirectionalTilePlacement(const Ref<Match3BoardPiece>& cell) const {
    return IsPieceValidForMatch(cell) && !cell->Tile()->IsTriggerTile() &&
           std::ranges::find(foundPossibleMatch, cell->Tile()) == foundPossibleMatch.end();
}

bool PossibleMatchesFinder::FindFirstPossibleMatch() {
    foundPossibleMatch.clear();
    foundPossibleMatchColor = TileColorType::None;
    lastFoundIsolatedTile = {};
    possibleDirectionPowerupPairs.clear();

    const auto provesMove = [&](const Ref<Match3BoardPiece>& cell) { return FindMatchingBoardPiecesAround(cell); };
    // The search stops at the first centre that proves a move, and the gathering lists still hold
    // what was seen around it. The results are copied from them below.
    if (std::ranges::none_of(boardData->Cells(), provesMove)) return false;
    if (foundPossibleMatchColor == TileColorType::None) {
        foundPossibleMatch = triggerTileMatchFound;
        return true;
    }
    foundPossibleMatch = partialTileMatchesLists[foundPossibleMatchColor];

    const PowerupSelection& waiting = PowerupPlacer::Waiting();
    if (waiting.PowerDirectionalColor1Selected() == TileColorType::None) return true;
    // foundPossibleMatch must be set by now, as the pair search leaves out its tiles.
    FindDirectionalPowerupMatch(waiting.PowerDirectionalColor1Selected(), waiting.PowerDirectionalColor2Selected());
    return !possibleDirectionPowerupPairs.empty();
}

bool PossibleMatchesFinder::FindMatchingBoardPiecesAround(const Ref<Match3BoardPiece>& centre) {
    if (!IsPieceValidForMatch(centre)) return false;
    ClearPartialMatchesBuffers();
    if (centre->Tile()->IsTriggerTile() || MustBeSwitched(*centre->Tile())) {
        triggerTileMatchFound.push_back(centre->Tile());
    }
    return std::ranges::any_of(sideLinkTypes,
                               [&](LinkType direction) { return FindMatchingNeighborPiecesFor(*centre, direction); });
}

bool PossibleMatchesFinder::FindMatchingNeighborPiecesFor(const Match3BoardPiece& centre, LinkType direction) {
    const Ref<Match3BoardPiece> first = centre.GetNeighbor(direction);
    if (!IsPieceValidForSwap(first)) return false;
    AddNewPossibleMatchTile(first->Tile(), true);
    if (HasFoundPossibleMatchForColor(first->Tile()->TileColor())) return true;

    const Ref<Match3BoardPiece> second = first->GetNeighbor(direction);
    // The far tile counts only behind a near one that matches it: alone it could not join a line
    // through the centre.
    if (!IsPieceValidForSwap(second) || !first->Tile()->IsMatchWith(*second->Tile())) return false;
    AddNewPossibleMatchTile(second->Tile(), false);
    return HasFoundPossibleMatchForColor(second->Tile()->TileColor());
}

void PossibleMatchesFinder::AddNewPossibleMatchTile(const Ref<NormalTile>& newTile, bool isTheFirstInPair) {
    if (ExtendsTriggerChain(*newTile)) triggerTileMatchFound.push_back(newTile);
    if (MustBeSwitched(*newTile)) return;

    TileList& candidates = partialTileMatchesLists[newTile->TileColor()];
    // The far tile is put before its near one. If up holds two reds and right one, the list is
    // up-far, up-near, right; dropping the front then loses the far tile, which is of no use
    // without the near one. The empty test matters when the near tile was not filed under this
    // colour.
    candidates.insert(isTheFirstInPair || candidates.empty() ? candidates.end() : candidates.end() - 1, newTile);

    TileList& singles = isolatedTilesLists[newTile->TileColor()];
    const auto partner =
        std::ranges::find_if(singles, [&](const Ref<NormalTile>& single) { return AreAdjacent(*single, *newTile); });
    if (partner == singles.end()) {
        singles.push_back(newTile);
    } else {
        // Two adjacent tiles form the line, so neither is single. For up-near, up-far, right this
        // leaves only right, the tile to move into the centre.
        singles.erase(partner);
    }
}

bool PossibleMatchesFinder::ExtendsTriggerChain(const NormalTile& newTile) const {
    if (triggerTileMatchFound.empty()) return newTile.IsTriggerTile() || MustBeSwitched(newTile);
    const NormalTile& last = *triggerTileMatchFound.back();
    if (!AreAdjacent(last, newTile)) return false;
    const bool isOrdinary = newTile.HasTag(TilesInteractionTag::NotSpecial) && !MustBeSwitched(newTile);
    if (last.FiresWithAnyOrdinaryTile() && isOrdinary && newTile.IsUserMoveable()) return true;
    if (newTile.IsTriggerTile() && !MustBeSwitched(last)) return true;
    return IsTileThatMustBeSwitchedToMatchValidForPossibleMatch(newTile);
}

bool PossibleMatchesFinder::IsTileThatMustBeSwitchedToMatchValidForPossibleMatch(const NormalTile& newTile) const {
    const NormalTile& last = *triggerTileMatchFound.back();
    return MustBeSwitched(newTile) && MustBeSwitched(last) && newTile.IsMatchWith(last);
}

bool PossibleMatchesFinder::HasFoundPossibleMatchForColor(TileColorType tileColor) {
    if (triggerTileMatchFound.size() > 1) {
        lastFoundIsolatedTile = triggerTileMatchFound.back();
        return true;
    }
    TileList& candidates = partialTileMatchesLists[tileColor];
    if (tileColor == TileColorType::None || candidates.size() != tilesInColorMove) return false;

    TileList& singles = isolatedTilesLists[tileColor];
    // Up, right and down of one colour are three singles; up and down drop out, and right is the
    // one to move.
    DropFirstCollinearPair(singles);
    lastFoundIsolatedTile = singles.empty() ? Ref<NormalTile>() : singles.front();
    if (!lastFoundIsolatedTile || lastFoundIsolatedTile->IsUserMoveable()) {
        const TileColorType bombColor = PowerupPlacer::Waiting().PowerBombColorSelected();
        if (bombColor != TileColorType::None && bombColor != tileColor) return false;
        foundPossibleMatchColor = tileColor;
        return true;
    }

    // The player cannot move that tile: go on with the two found last.
    candidates.erase(candidates.begin());
    singles.clear();
    // If the two left touch, they are a finished pair and only a mover is wanted; otherwise both
    // count as singles again. With right fixed, the list right, down-far, down-near shrinks to the
    // down pair, and a movable left tile then completes the move.
    if (!AreAdjacent(*candidates[0], *candidates[1])) singles = candidates;
    return false;
}

void PossibleMatchesFinder::FindAnyDirectionalPowerupMatch() {
    possibleDirectionPowerupPairs.clear();
    for (const Ref<Match3BoardPiece>& cell : boardData->Cells()) {
        if (!IsPieceValidDirectionalTilePlacement(cell)) continue;
        for (const LinkType direction : sideLinkTypes) {
            const Ref<Match3BoardPiece> neighbor = cell->GetNeighbor(direction);
            if (IsPieceValidDirectionalTilePlacement(neighbor)) {
                // Both cells of a pair are visited, so it is listed in both orders. That lets
                // FindDirectionalPowerupMatch test the colours in one order: for red and blue,
                // (red, blue) stays and (blue, red) goes.
                possibleDirectionPowerupPairs.push_back({cell->Tile(), neighbor->Tile()});
            }
        }
    }
}

void PossibleMatchesFinder::FindDirectionalPowerupMatch(TileColorType firstColor, TileColorType secondColor) {
    FindAnyDirectionalPowerupMatch();
    std::erase_if(possibleDirectionPowerupPairs, [&](const TilePair& pair) {
        return pair[0]->TileColor() != firstColor || pair[1]->TileColor() != secondColor;
    });
}

std::optional<PossibleMatchesFinder::TilePair> PossibleMatchesFinder::FindSingleRandomDirectionalPowerupMatch() {
    FindAnyDirectionalPowerupMatch();
    if (possibleDirectionPowerupPairs.empty()) return std::nullopt;
    const TilePair pair = Random::Pick(possibleDirectionPowerupPairs);
    // The list shrinks to the chosen pair, so whoever places the line destroyers gets the one
    // returned here. The copy above is needed because assign overwrites the list.
    possibleDirectionPowerupPairs.assign(1, pair);
    return pair;
}

void PossibleMatchesFinder::ClearPartialMatchesBuffers() {
    for (TileList& candidates : partialTileMatchesLists) candidates.clear();
    for (TileList& singles : isolatedTilesLists) singles.clear();
    triggerTileMatchFound.clear();
}

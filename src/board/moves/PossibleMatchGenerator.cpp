/*
 * Makes a move by force: it collects the tiles that may be moved, finds an anchor whose
 * surroundings fit a one-swap shape, chooses a colour, then swaps three tiles of that colour into
 * the shape's slots. Tiles of other colours are recoloured when the chosen one has fewer than
 * three. The steps share member buffers that are refilled on each call, and they must run in this
 * order because each reads what the earlier ones left. When the result is false, cells may already
 * have been listed and tiles recoloured.
 */
#include "board/moves/PossibleMatchGenerator.h"

#include <algorithm>

#include "board/moves/BoardColorIslandsSeparator.h"
#include "board/moves/PossibleShapesFinder.h"
#include "board/moves/PowerupPlacer.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

namespace {
constexpr size_t tilesInMove = 3;
}

bool PossibleMatchGenerator::GenerateMatch(bool boardSetup, bool allowTriggerTiles, CellList& piecesToReshuffle) {
    isBoardSetup = boardSetup;
    allowUsingTriggerTiles = allowTriggerTiles;
    CollectTilesForLocationAndColorBuffers();
    if (normalTiles.empty()) return false;
    SortTilesBuffersCountDescending();
    if (!FindPossibleMatchLocation(normalTiles) &&
        !(allowUsingTriggerTiles && FindPossibleMatchLocation(triggerTiles))) {
        return false;
    }
    for (const Ref<Match3BoardPiece>& slot : possibleMatchSlots) {
        if (allowUsingTriggerTiles && std::ranges::find(piecesToReshuffle, slot) == piecesToReshuffle.end()) {
            piecesToReshuffle.push_back(slot);
        }
    }
    // The colour depends on the anchor cell's rules, so the slots must be known first. The
    // reference points into tilesBuffers, which must not be sorted or refilled while it is in use.
    TileList& tiles = GetColorBuffer();
    SpawnTilesToMake3ForNeededColor(tiles);
    return SwitchTilesToGenerateMatch(tiles);
}

bool PossibleMatchGenerator::MayMove(const Ref<NormalTile>& tile) const {
    return tile && !tile->IsDestroying() && !tile->isIgnoredByReshufflingSystem &&
           !(isBoardSetup && tile->isTileIgnoredByAntiMatchSystems);
}

bool PossibleMatchGenerator::IsValidNormalTileLocation(const Match3BoardPiece& cell) const {
    return MayMove(cell.Tile()) && cell.Tile()->IsPlain();
}

bool PossibleMatchGenerator::IsValidTriggerTileLocation(const Match3BoardPiece& cell) const {
    return MayMove(cell.Tile()) && cell.Tile()->IsTriggerTile();
}

bool PossibleMatchGenerator::CheckNeighbor(BoardCoord neighborPosition) const {
    const Ref<Match3BoardPiece> cell = board->Find(neighborPosition);
    return cell && (IsValidNormalTileLocation(*cell) || (allowUsingTriggerTiles && IsValidTriggerTileLocation(*cell)));
}

void PossibleMatchGenerator::CollectTilesForLocationAndColorBuffers() {
    normalTiles.clear();
    triggerTiles.clear();
    // Here the index is the colour. Sorting breaks that link, so this reset has to come before the
    // tiles are filed again.
    tilesBuffers = {};
    for (const Ref<Match3BoardPiece>& cell : board->Cells()) {
        if (IsValidNormalTileLocation(*cell)) {
            normalTiles.push_back(cell->Tile());
            tilesBuffers[cell->Tile()->TileColor()].push_back(cell->Tile());
        } else if (IsValidTriggerTileLocation(*cell)) {
            triggerTiles.push_back(cell->Tile());
        }
    }
}

void PossibleMatchGenerator::SortTilesBuffersCountDescending() {
    // Afterwards front() is the largest list, and it is not empty as long as a plain tile was
    // collected. Equal sizes keep their colour order: 2, 5, 4, 5 become 5, 5, 4, 2 with the
    // earlier colour's 5 in front.
    std::ranges::stable_sort(tilesBuffers, std::greater{}, &TileList::size);
}

// A failed anchor is removed before the next draw, so none is tried twice and the loop ends. The
// list is used up on failure; tilesBuffers has its own entries and is not affected.
bool PossibleMatchGenerator::FindPossibleMatchLocation(TileList& tilesToMatchWith) {
    while (!tilesToMatchWith.empty()) {
        const auto anchor = tilesToMatchWith.begin() + Random::Range(0, static_cast<int>(tilesToMatchWith.size()));
        if (LookupPossibleNeighborSlotsFor((*anchor)->BoardPiece())) return true;
        tilesToMatchWith.erase(anchor);
    }
    return false;
}

bool PossibleMatchGenerator::LookupPossibleNeighborSlotsFor(const Ref<Match3BoardPiece>& anchor) {
    const BoardCoord origin = anchor->BoardPosition();
    // The first shape that fits wins. For the straight one the cells are 1, 2 and 3 steps ahead:
    // the slots are the anchor, 3 and 2, and swapping the anchor's tile into 1 lines up 1, 2, 3.
    // Cell 1 must hold a valid tile too, but gets no colour.
    for (const PossibleShapesFinder::Shape& shape : PossibleShapesFinder::shapeOffsets) {
        if (CheckNeighbor(origin + shape.bottomRightMost) && CheckNeighbor(origin + shape.different) &&
            CheckNeighbor(origin + shape.topLeftMost)) {
            possibleMatchSlots = {anchor, board->Find(origin + shape.topLeftMost),
                                  board->Find(origin + shape.bottomRightMost)};
            return true;
        }
    }
    return false;
}

TileList& PossibleMatchGenerator::GetColorBuffer() {
    const RuleEntries entries =
        BoardColorIslandsSeparator::Instance().GetBoardPieceAvailableRuleEntries(*possibleMatchSlots.front());
    const TileColorType bombColor = PowerupPlacer::Waiting().PowerBombColorSelected();
    if (bombColor == TileColorType::None && std::ranges::any_of(entries, &RuleEntry::randomColor)) {
        return tilesBuffers.front();
    }
    // Lists run from largest to smallest, so the first hit is the most plentiful colour that the
    // rules and a waiting bomb both accept. The colour is read from the front tile because the
    // sorted index no longer tells it.
    for (TileList& tiles : tilesBuffers) {
        for (const RuleEntry& entry : entries) {
            const TileColorType color = entry.RuleTileColor();
            const bool suitsBomb = bombColor == TileColorType::None || color == bombColor;
            if (suitsBomb && !tiles.empty() && tiles.front()->TileColor() == color) return tiles;
        }
    }
    return tilesBuffers.front();
}

void PossibleMatchGenerator::SpawnTilesToMake3ForNeededColor(TileList& needed) {
    const TileColorType neededColor = needed.front()->TileColor();
    // If the needed colour has 1 tile, 2 from other lists are recoloured. With fewer than three
    // plain tiles in all, the list stays short and SwitchTilesToGenerateMatch returns false.
    for (const TileList& others : tilesBuffers) {
        if (&others == &needed) continue;
        for (const Ref<NormalTile>& other : others) {
            if (needed.size() >= tilesInMove) return;
            const Ref<NormalTile> tile = Match3BoardRenderer::Instance()->RecolorTile(*other, neededColor);
            if (OnNewTileSpawned) OnNewTileSpawned(*tile);
            needed.push_back(tile);
            Log::Info("[PossibleMatchGenerator] Creating needed color: {}", tile->ToString());
        }
    }
}

CellList PossibleMatchGenerator::FindSourceCells(const TileList& tiles) const {
    const BoardColorIslandsSeparator& islands = BoardColorIslandsSeparator::Instance();
    CellList sources;
    for (size_t cursor = 0; cursor < tiles.size() && sources.size() < tilesInMove; ++cursor) {
        const Ref<Match3BoardPiece> cell = tiles[cursor]->BoardPiece();
        // The slot to compare with is the one at sources.size(), so entry i shares an island with
        // slot i. A tile passed over for one slot is not offered to a later one.
        if (islands.AreBoardPiecesInSameIsland(*cell, *possibleMatchSlots[sources.size()])) {
            sources.push_back(cell);
            Log::Info("Found target in the same island at index {} / {}", cursor + 1, tiles.size());
        }
    }
    if (sources.size() < tilesInMove) {
        Log::Info("Failed to get 3 pieces from the same island. We're gonna just pick the first available 3");
        sources.clear();
        for (size_t index = 0; index < std::min(tiles.size(), tilesInMove); ++index) {
            sources.push_back(tiles[index]->BoardPiece());
        }
    }
    return sources;
}

bool PossibleMatchGenerator::SwitchTilesToGenerateMatch(const TileList& tiles) {
    const CellList sources = FindSourceCells(tiles);
    if (sources.size() < tilesInMove) return false;
    // The tiles are followed, not their cells: filling one slot can move the tile meant for the next.
    TileList chosen;
    for (const Ref<Match3BoardPiece>& source : sources) chosen.push_back(source->Tile());
    for (size_t index = 0; index < tilesInMove; ++index) {
        Match3BoardPiece& slot = *possibleMatchSlots[index];
        // A tile recoloured for the move is a new one, which may have fallen into a gap before it was placed.
        if (!slot.Tile() || !chosen[index] || !chosen[index]->BoardPiece()) return false;
        Match3BoardPiece& source = *chosen[index]->BoardPiece();
        // The chosen tile is already here. Slots filled earlier stay intact: each holds its own
        // chosen tile, so it cannot be the source of a later swap.
        if (&slot == &source) continue;
        Log::Info("[PossibleMatchGenerator] SwitchTilesToGenerateMatch: {} with {}", slot.Tile()->ToString(),
                  source.Tile()->ToString());
        BoardData::SwitchTiles(*slot.Tile(), *source.Tile());
        source.ResetTilePosition();
        slot.ResetTilePosition();
    }
    return true;
}

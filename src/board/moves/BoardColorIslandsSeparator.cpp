/*
 * Sorts the board's cells into numbered islands, each with a signature of the rule entries that
 * may supply its tiles. A reset fills the signatures and the map from cell position to island
 * number, either by flooding outward from the spawners or from each cell's first-tile rule. The
 * queries then read those two containers, so they answer from the last reset. Grouping cells for a
 * reshuffle first runs a reset if the islands are marked dirty; the other queries do not.
 */
#include "board/moves/BoardColorIslandsSeparator.h"

#include <algorithm>

#include "board/spawning/TileSpawnerBehavior.h"
#include "board/tiles/TriggerTile.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"

namespace {

// Looking at the front is enough for a signature that CollapseRandom made, since a random entry is
// then alone in it.
bool IsRandom(const RuleEntries& signature) { return !signature.empty() && signature.front().randomColor; }

// One random entry outweighs the fixed colours beside it: red, random, blue becomes just random. A
// list without one comes back unchanged.
RuleEntries CollapseRandom(RuleEntries entries) {
    const auto random = std::ranges::find_if(entries, &RuleEntry::randomColor);
    return random == entries.end() ? entries : RuleEntries{*random};
}

// The spawner is initialised before its rules are read, and it must have at least one rule, as the
// first is taken unchecked.
const RuleEntries& GetAllNormalRuleEntriesFromSpawnerBehavior(TileSpawnerBehavior& spawner) {
    spawner.InitComponent();
    return spawner.tileSpawnRules.front()->ruleEntries;
}

// Widens an island's signature in place. A random signature already admits what is added and stays
// as it is; otherwise red, blue merged with blue, green gives red, blue, green.
void MergeRuleEntries(RuleEntries& existing, const RuleEntries& added) {
    if (IsRandom(existing)) return;
    if (IsRandom(added)) {
        existing = added;
        return;
    }
    for (const RuleEntry& entry : added) {
        if (std::ranges::none_of(existing, [&](const RuleEntry& known) { return known.Equals(entry); })) {
            existing.push_back(entry);
        }
    }
}

std::string Describe(const RuleEntries& signature) {
    std::string text;
    for (const RuleEntry& entry : signature) {
        text += fmt::format(" {}", entry.randomColor ? "random" : EnumName(entry.RuleTileColor()));
    }
    return text;
}

}  // namespace

BoardColorIslandsSeparator& BoardColorIslandsSeparator::Instance() {
    return Match3BoardGameLogic::Instance()->colorIslands;
}

void BoardColorIslandsSeparator::ResetColorIslandsConfiguration(BoardData& board, bool fromInitialSpawnRules) {
    useInitialSpawnRules = fromInitialSpawnRules;
    // What the first tiles were says nothing of those to come.
    isDirty = fromInitialSpawnRules;
    // The map holds indices into the signatures, so the two are emptied together.
    islandsSignatures.clear();
    pieceIslandPairs.clear();

    if (!useInitialSpawnRules) {
        // The first round uses the spawners that are not blocked. If that leaves a movable tile
        // without colours, the second round adds the blocked ones to the islands already found,
        // without starting over.
        for (const bool ignoreBlockedSpawners : {false, true}) {
            CreateIslandsFromSpawners(ignoreBlockedSpawners);
            if (CoversEveryMovableTile(board)) return;
        }
    }
    // Reached at set-up, or when even the blocked spawners leave a movable tile uncovered. In that
    // case the cells that are not empty are assigned anew, over what the spawners gave them.
    CreateIslandsFromInitialSpawnRules(board);
}

// A movable tile counts as uncovered both when its cell has no island and when its island's
// signature is empty. Tiles that a reshuffle ignores need no island.
bool BoardColorIslandsSeparator::CoversEveryMovableTile(const BoardData& board) const {
    return std::ranges::all_of(board.Cells(), [&](const Ref<Match3BoardPiece>& cell) {
        const Ref<NormalTile> tile = cell->Tile();
        const bool isMovable =
            tile && (tile->IsPlain() || tile->IsTriggerTile()) && !tile->isIgnoredByReshufflingSystem;
        return !isMovable || !GetBoardPieceAvailableRuleEntries(*cell).empty();
    });
}

void BoardColorIslandsSeparator::CreateIslandsFromInitialSpawnRules(BoardData& board) {
    for (const Ref<Match3BoardPiece>& cell : board.Cells()) {
        if (cell->IsEmpty()) continue;
        RuleEntries& entries = cell->initialTileSpawnRule.ruleEntries;
        // The default entry is added to the cell's own rule and stays there afterwards, so the
        // signature is taken from a list with at least one entry.
        if (entries.empty()) entries.emplace_back();
        pieceIslandPairs[cell->BoardPosition()] = IslandFor(ExtractRuleEntriesSignature(entries));
    }
}

void BoardColorIslandsSeparator::CreateIslandsFromSpawners(bool ignoreBlockedSpawners) {
    for (const Ref<Match3BoardPiece>& cell : Match3BoardGameLogic::Instance()->tileSpawners) {
        const Ref<TileSpawnerBehavior> spawner = cell ? cell->GetComponent<TileSpawnerBehavior>() : nullptr;
        if (!spawner || (cell->IsBlocked() && !ignoreBlockedSpawners)) continue;
        const RuleEntries& entries = GetAllNormalRuleEntriesFromSpawnerBehavior(*spawner);
        // An earlier spawner's flood has already reached this cell, so its colours join that
        // island instead of starting another.
        if (const std::optional<size_t> island = IslandOf(*cell)) {
            MergeRuleEntries(islandsSignatures[*island], entries);
        } else {
            // IslandFor may return an existing number, so separate areas fed with the same colours
            // share one island.
            GetConexGraph(IslandFor(ExtractRuleEntriesSignature(entries)), *cell);
        }
    }
}

// Depth-first flood over the links and remote outlets. The cell is recorded before its neighbours
// are visited; without that, two cells linked to each other would recurse without end.
void BoardColorIslandsSeparator::GetConexGraph(size_t island, const Match3BoardPiece& cell) {
    pieceIslandPairs[cell.BoardPosition()] = island;
    const auto expandGraph = [&](const Ref<Match3BoardPiece>& next) {
        // The flood stops at a missing neighbour, at a different colorIslandIndex and at a cell
        // that already has an island.
        if (next && next->colorIslandIndex == cell.colorIslandIndex && !IslandOf(*next)) GetConexGraph(island, *next);
    };
    for (const LinkType direction : allLinkTypes) expandGraph(cell.GetLink(direction));
    std::ranges::for_each(cell.remoteOutlets, expandGraph);
}

std::optional<size_t> BoardColorIslandsSeparator::IslandOf(const Match3BoardPiece& cell) const {
    const auto found = pieceIslandPairs.find(cell.BoardPosition());
    return found == pieceIslandPairs.end() ? std::nullopt : std::optional(found->second);
}

std::optional<size_t> BoardColorIslandsSeparator::GetIslandIndexFromRuleEntries(const RuleEntries& signature) const {
    for (size_t island = 0; island < islandsSignatures.size(); ++island) {
        if (AreRuleEntryListsEqual(islandsSignatures[island], signature)) return island;
    }
    return std::nullopt;
}

size_t BoardColorIslandsSeparator::IslandFor(const RuleEntries& signature) {
    if (const std::optional<size_t> island = GetIslandIndexFromRuleEntries(signature)) return *island;
    islandsSignatures.push_back(signature);
    return islandsSignatures.size() - 1;
}

// Keeps the entries for normal and trigger tiles. At set-up a list with neither is kept whole, so
// that the cell still gets a signature; otherwise the result may be empty.
RuleEntries BoardColorIslandsSeparator::ExtractRuleEntriesSignature(const RuleEntries& entries) const {
    RuleEntries kept;
    std::ranges::copy_if(entries, std::back_inserter(kept), [](const RuleEntry& entry) {
        return entry.spawnType == TileSpawnType::NormalTile || entry.RuleTileType().IsA(TileType::Of<TriggerTile>());
    });
    return CollapseRandom(kept.empty() && useInitialSpawnRules ? entries : kept);
}

// Two random entries match whatever their colours, and a random one does not match a fixed one.
// The spawn type counts only while the initial rules are in use.
bool BoardColorIslandsSeparator::AreRuleEntriesEqual(const RuleEntry& a, const RuleEntry& b) const {
    if (useInitialSpawnRules && a.spawnType != b.spawnType) return false;
    if (a.randomColor || b.randomColor) return a.randomColor == b.randomColor;
    return a.colorSelection == b.colorSelection && a.RuleTileColor() == b.RuleTileColor();
}

// Order does not matter: red, blue equals blue, red. The size check keeps red alone from equalling
// red, blue.
bool BoardColorIslandsSeparator::AreRuleEntryListsEqual(const RuleEntries& a, const RuleEntries& b) const {
    const auto isInB = [&](const RuleEntry& entry) {
        return std::ranges::any_of(b, [&](const RuleEntry& other) { return AreRuleEntriesEqual(entry, other); });
    };
    return a.size() == b.size() && std::ranges::all_of(a, isInB);
}

std::vector<CellList> BoardColorIslandsSeparator::GetBoardPiecesToReshuffleByColorIsland(
    const CellList& piecesToReshuffle, BoardData& board) {
    if (isDirty) ResetColorIslandsConfiguration(board, false);
    // Sized after the possible reset, which can change the number of islands. The position in the
    // result is the island number, and an island with none of the given cells keeps an empty list.
    std::vector<CellList> piecesGroupedByColorIslands(islandsSignatures.size());
    for (const Ref<Match3BoardPiece>& cell : piecesToReshuffle) {
        if (const std::optional<size_t> island = IslandOf(*cell)) piecesGroupedByColorIslands[*island].push_back(cell);
    }
    return piecesGroupedByColorIslands;
}

RuleEntries BoardColorIslandsSeparator::GetBoardPieceAvailableRuleEntries(const Match3BoardPiece& cell) const {
    const std::optional<size_t> island = IslandOf(cell);
    return island ? islandsSignatures[*island] : RuleEntries{};
}

bool BoardColorIslandsSeparator::AreBoardPiecesInSameIsland(const Match3BoardPiece& a,
                                                            const Match3BoardPiece& b) const {
    // Two cells without an island would compare equal, hence the first test.
    return IslandOf(a) && IslandOf(a) == IslandOf(b);
}

void BoardColorIslandsSeparator::CheckIfColorSignatureHasChangedForBoardPiece(const Match3BoardPiece& cell,
                                                                              TileSpawnerBehavior& spawner) {
    const std::optional<size_t> island = IslandOf(cell);
    // A signature that no island has gives an empty result, which also differs from the cell's
    // island. The islands are only marked here; the rebuild waits for the next use that checks the
    // mark.
    if (!island || island != GetIslandIndexFromRuleEntries(GetAllNormalRuleEntriesFromSpawnerBehavior(spawner))) {
        isDirty = true;
    }
}

std::string BoardColorIslandsSeparator::ToString() const {
    std::vector<std::vector<std::string>> cellsByIsland(islandsSignatures.size());
    std::string pieces = "Pieces: ";
    for (const auto& [position, island] : pieceIslandPairs) {
        cellsByIsland[island].push_back(position.ToString());
        pieces += fmt::format("{} - {}", position.ToString(), Describe(islandsSignatures[island]));
    }
    std::string text;
    for (size_t island = 0; island < cellsByIsland.size(); ++island) {
        text += fmt::format("Island {}:{}\n{} Pieces: {}\n", island, Describe(islandsSignatures[island]),
                            cellsByIsland[island].size(), fmt::join(cellsByIsland[island], " "));
    }
    return text + pieces;
}

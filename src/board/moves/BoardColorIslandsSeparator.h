#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/grid/BoardData.h"

class TileSpawnerBehavior;

/// Groups the cells by the colours that can reach them, so that no reshuffle puts a colour where it does not belong.
class BoardColorIslandsSeparator {
public:
    /// The running level's.
    static BoardColorIslandsSeparator& Instance();

    /// By the spawners that feed the cells, or, at set-up, by the rules for their first tiles.
    void ResetColorIslandsConfiguration(BoardData& board, bool useInitialSpawnRules);

    /// The given cells, island by island; a cell without an island is left out.
    std::vector<CellList> GetBoardPiecesToReshuffleByColorIsland(const CellList& piecesToReshuffle, BoardData& board);
    /// The signature of the cell's island; empty if it has none.
    RuleEntries GetBoardPieceAvailableRuleEntries(const Match3BoardPiece& cell) const;
    /// False if either has no island.
    bool AreBoardPiecesInSameIsland(const Match3BoardPiece& a, const Match3BoardPiece& b) const;
    void CheckIfColorSignatureHasChangedForBoardPiece(const Match3BoardPiece& cell, TileSpawnerBehavior& spawner);

    std::string ToString() const;

    /// The islands must be worked out again before their next use.
    bool isDirty = true;

private:
    std::optional<size_t> IslandOf(const Match3BoardPiece& cell) const;
    std::optional<size_t> GetIslandIndexFromRuleEntries(const RuleEntries& signature) const;
    /// The island with that signature, made if there is none.
    size_t IslandFor(const RuleEntries& signature);

    void CreateIslandsFromInitialSpawnRules(BoardData& board);
    void CreateIslandsFromSpawners(bool ignoreBlockedSpawners);
    void GetConexGraph(size_t island, const Match3BoardPiece& cell);
    bool CoversEveryMovableTile(const BoardData& board) const;

    RuleEntries ExtractRuleEntriesSignature(const RuleEntries& entries) const;
    bool AreRuleEntriesEqual(const RuleEntry& a, const RuleEntry& b) const;
    bool AreRuleEntryListsEqual(const RuleEntries& a, const RuleEntries& b) const;

    bool useInitialSpawnRules = false;
    /// For each island, one entry of random colour or the entries of fixed colour.
    std::vector<RuleEntries> islandsSignatures;
    std::map<BoardCoord, size_t> pieceIslandPairs;
};

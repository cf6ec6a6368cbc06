#pragma once

#include <memory>
#include <span>
#include <vector>

#include "board/spawning/RuleEntry.h"
#include "engine/base/Ref.h"

class NormalTile;
class TileSpawnRule;

/// Shared, because whoever queues a rule may keep it to see whether it is still waiting.
using SpawnRuleList = std::vector<std::shared_ptr<TileSpawnRule>>;

/// Makes tiles, each from one of its entries drawn with equal chance.
class TileSpawnRule {
public:
    static constexpr int unlimitedExecutions = -1;

    /// Plain tiles of random colours.
    TileSpawnRule() = default;
    explicit TileSpawnRule(RuleEntries entries) : ruleEntries(std::move(entries)) {}

    // These draw evenly among the colours in play, and give `None` if that leaves no colour.
    static TileColorType GetRandomTileColor();
    static TileColorType GetRandomTileColorDifferentFrom(TileColorType ignoreTileColor);
    static TileColorType GetRandomTileColorDifferentFrom(std::span<const TileColorType> ignoreTileColors);

    /// A tile that is on no cell yet; none if the rule has no entries. The last execution takes the rule out of its
    /// owner list, so the caller must hold a share in it.
    Ref<NormalTile> SpawnNewTile(bool isBoardSetup);
    void EndSpawnRule();

    /// A cell whose one tile the level's designer fixed keeps it, even in a ready-made run.
    bool ShouldSpawnedTileIgnoreAntiMatchSystems() const;
    /// This rule's entries, each once for every one of `others` that it equals.
    RuleEntries CompareRuleEntries(const RuleEntries& others) const;

    RuleEntries ruleEntries{RuleEntry()};
    /// Counted down only while the rule has an owner list.
    int numberOfExecutions = unlimitedExecutions;
    /// The conductor's or a spawner's list, which lasts as long as the level.
    SpawnRuleList* ownerList = nullptr;
    bool isTileIgnoredByAntiMatchSystems = false;

    // What the last spawn drew.
    RuleEntry spawnedEntry;
    TileType spawnedType;
    TileColorType spawnedColor = TileColorType::None;
};

#pragma once

#include <array>
#include <vector>

#include "board/tiles/TileColorType.h"
#include "board/tiles/TileType.h"

/// The level's colour slots; which colour each stands for is drawn when the level starts.
NAMED_ENUM(GenericColorType, GenericColor1, GenericColor2, GenericColor3, GenericColor4, GenericColor5, GenericColor6,
           Count);
NAMED_ENUM(ColorSelectionMethod, ColorBased, Generic);

/// One choice of a spawn rule: a kind of tile, and a colour that is fixed, taken from a slot, or drawn.
struct RuleEntry {
    /// The colour of each slot in the running level; the colours in play come first.
    static inline std::array<TileColorType, numTileColors> genericColors{};

    /// A plain tile of a random colour.
    RuleEntry() = default;
    /// Of a random colour.
    explicit RuleEntry(TileSpawnType spawnType);
    /// Of exactly that colour, which may be `None`.
    RuleEntry(TileSpawnType spawnType, TileColorType spawnColor);

    static void Describe(TypeBuilder<RuleEntry>& type);
    /// Logs the kinds that have a class.
    static void DebugDisplay();

    TileType RuleTileType() const { return spawnType; }
    /// Draws anew on every call if the colour is random.
    TileColorType RuleTileColor() const;
    /// The same kind, and the same colour unless either is random.
    bool Equals(const RuleEntry& other) const;

    TileSpawnType spawnType = TileSpawnType::NormalTile;
    TileColorType spawnColor = TileColorType::None;
    ColorSelectionMethod colorSelection = ColorSelectionMethod::Generic;
    GenericColorType genericColor = GenericColorType::GenericColor1;
    bool randomColor = true;
    /// If the entry heads an immediate rule: the seconds that must have passed since any spawner served one.
    float minDelayForceSpawnRules = 1;
};

using RuleEntries = std::vector<RuleEntry>;

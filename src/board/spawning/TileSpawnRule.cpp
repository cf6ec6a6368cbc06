/*
 * Draws one entry of a rule, has the board renderer make the tile, and keeps a record of what was
 * drawn. A rule with a limited number of executions counts itself down and leaves its owner list
 * after the last one. The colour helpers here draw evenly, without the weighting towards rare
 * colours that random entries get.
 */
#include "board/spawning/TileSpawnRule.h"

#include <algorithm>

#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

TileColorType TileSpawnRule::GetRandomTileColor() { return GetRandomTileColorDifferentFrom(TileColorType::None); }

TileColorType TileSpawnRule::GetRandomTileColorDifferentFrom(TileColorType ignoreTileColor) {
    return GetRandomTileColorDifferentFrom(std::span(&ignoreTileColor, 1));
}

TileColorType TileSpawnRule::GetRandomTileColorDifferentFrom(std::span<const TileColorType> ignoreTileColors) {
    std::vector<TileColorType> colors;
    for (const TileColorType color : Match3BoardRenderer::ColorsInPlay()) {
        if (std::ranges::find(ignoreTileColors, color) == ignoreTileColors.end()) colors.push_back(color);
    }
    return colors.empty() ? TileColorType::None : Random::Pick(colors);
}

Ref<NormalTile> TileSpawnRule::SpawnNewTile(bool isBoardSetup) {
    if (ruleEntries.empty()) return {};
    spawnedEntry = Random::Pick(ruleEntries);
    spawnedType = spawnedEntry.RuleTileType();
    // Resolved once and kept, because a random entry asked again could give another colour than
    // the tile has.
    spawnedColor = spawnedEntry.RuleTileColor();
    // From 2, the first spawn leaves 1 and the second reaches 0 and ends the rule; a negative
    // count is never touched.
    if (ownerList && !ownerList->empty() && numberOfExecutions >= 0 && --numberOfExecutions == 0) EndSpawnRule();
    const Ref<NormalTile> tile = Match3BoardRenderer::Instance()->SpawnSpecificTile(
        spawnedType, spawnedColor, isBoardSetup ? TileEntry::BoardSetup : TileEntry::InPlay);
    tile->isTileIgnoredByAntiMatchSystems = isTileIgnoredByAntiMatchSystems;
    return tile;
}

void TileSpawnRule::EndSpawnRule() {
    if (ownerList) {
        std::erase_if(*ownerList, [this](const std::shared_ptr<TileSpawnRule>& rule) { return rule.get() == this; });
    }
}

bool TileSpawnRule::ShouldSpawnedTileIgnoreAntiMatchSystems() const {
    return ruleEntries.size() == 1 && !ruleEntries.front().randomColor;
}

RuleEntries TileSpawnRule::CompareRuleEntries(const RuleEntries& others) const {
    RuleEntries matching;
    for (const RuleEntry& entry : ruleEntries) {
        // A random entry against a red and a blue one of its kind is added twice, so the result
        // also carries weight for a later draw.
        const auto times = std::ranges::count_if(others, [&](const RuleEntry& other) { return entry.Equals(other); });
        matching.insert(matching.end(), times, entry);
    }
    return matching;
}

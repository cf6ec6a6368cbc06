/*
 * Settles what a spawn rule's entry stands for: the kind is stored, but the colour is worked out
 * on each call. A random colour takes precedence and comes from the spawn controller, which must
 * therefore be awake by then. Otherwise a generic entry reads its slot in the level's colour
 * table, and a colour-based one gives its own colour.
 */
#include "board/spawning/RuleEntry.h"

#include "board/spawning/ProbabilisticSpawnController.h"
#include "engine/Engine.h"

RuleEntry::RuleEntry(TileSpawnType spawnType)
    : spawnType(spawnType), colorSelection(ColorSelectionMethod::ColorBased) {}

RuleEntry::RuleEntry(TileSpawnType spawnType, TileColorType spawnColor)
    : spawnType(spawnType),
      spawnColor(spawnColor),
      colorSelection(ColorSelectionMethod::ColorBased),
      randomColor(false) {}

void RuleEntry::Describe(TypeBuilder<RuleEntry>& type) {
    type.Field("spawnType", &RuleEntry::spawnType);
    type.Field("spawnColor", &RuleEntry::spawnColor);
    type.Field("colorSelection", &RuleEntry::colorSelection);
    type.Field("genericColor", &RuleEntry::genericColor);
    type.Field("randomColor", &RuleEntry::randomColor);
    type.Field("minDelayForceSpawnRules", &RuleEntry::minDelayForceSpawnRules);
}

void RuleEntry::DebugDisplay() {
    for (int kind = 0; kind < static_cast<int>(TileSpawnType::Count); ++kind) {
        if (const TileType type = static_cast<TileSpawnType>(kind)) {
            Log::Info("[RuleEntry] RuleEntry constructor: cached type = {}", type.Name());
        }
    }
}

TileColorType RuleEntry::RuleTileColor() const {
    if (randomColor) return genericColors.at(ProbabilisticSpawnController::Instance()->GetRandomTileColor());
    const bool isGeneric = colorSelection == ColorSelectionMethod::Generic;
    return isGeneric ? genericColors.at(static_cast<size_t>(genericColor)) : spawnColor;
}

bool RuleEntry::Equals(const RuleEntry& other) const {
    // Randomness is tested first, so comparing entries never draws a colour. Resolved colours are
    // compared, so a slot that holds red equals a fixed red.
    return spawnType == other.spawnType &&
           (randomColor || other.randomColor || RuleTileColor() == other.RuleTileColor());
}

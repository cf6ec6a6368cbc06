/*
 * Looks up each booster's figures in the General table by its number from 1, so the kind of value
 * 0 reads POWERUP_UNLOCK_1 and POWERUP_START_1.
 */
#include "level/Boosters.h"

#include "data/ConfigManager.h"
#include "economy/GameManager.h"

namespace Boosters {

int UnlockLevel(Kind kind) { return ConfigManager::General().GetInt(fmt::format("POWERUP_UNLOCK_{}", Number(kind))); }

bool IsUnlocked(Kind kind) { return GameManager::Instance()->Level() >= UnlockLevel(kind); }

int StartingStock(Kind kind) { return ConfigManager::General().GetInt(fmt::format("POWERUP_START_{}", Number(kind))); }

}  // namespace Boosters

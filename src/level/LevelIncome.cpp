/*
 * Works out the parts of a win's pay at the time of each call, from the level being played, the
 * OtherIncomes table and the player's stars.
 */
#include "level/LevelIncome.h"

#include <cmath>

#include "board/level_text/LevelData.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/Saturated.h"
#include "level/CurrentLevel.h"

namespace LevelIncome {

int LevelReward() { return CurrentLevel::Logic().Level().GetCoinsReward(); }

int ExtraMoveBonus() {
    const auto perMove = static_cast<float>(ConfigManager::OtherIncomes().GetInt("EXTRA_MOVE_BONUS"));
    // With 9 moves left and 10 per move, this pays 3 * 10 = 30. A level without a move limit
    // counts 0 moves and pays 0.
    return TruncateToInt(std::sqrt(static_cast<float>(CurrentLevel::MovesLeft())) * perMove);
}

int ComboBonus() { return ConfigManager::OtherIncomes().GetInt("COMBO_BONUS"); }

int CastleStars() { return GameManager::Instance()->Rooms().totalStars; }

// Multiplied in 64 bits, so that the product is whole when Saturated receives it.
int StarBonus() { return Saturated(std::int64_t{ConfigManager::OtherIncomes().GetInt("STAR_BONUS")} * CastleStars()); }

}  // namespace LevelIncome

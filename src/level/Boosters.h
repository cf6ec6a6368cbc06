#pragma once

#include <array>

#include "config/GameConstants.h"

/// What the General table says of each booster.
namespace Boosters {

using Kind = GameConstants::Powerups;

inline constexpr std::array all{Kind::Hammer, Kind::ColorBomb, Kind::Directional, Kind::Bomb};

/// The number by which table rows and text keys know it, from 1.
constexpr int Number(Kind kind) { return static_cast<int>(kind) + 1; }

int UnlockLevel(Kind kind);
bool IsUnlocked(Kind kind);
int StartingStock(Kind kind);

}  // namespace Boosters

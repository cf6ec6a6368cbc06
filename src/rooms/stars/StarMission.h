#pragma once

#include <optional>

#include "economy/tables/StarTables.h"

/// How the stars of a room are put to the player: each is a mission with a title.
namespace StarMission {

std::string TitleKey(const StarUnlockRewards& star);
/// Nothing once the room has all its stars.
std::optional<StarUnlockRewards> NextInCurrentRoom();
/// The coins that so many stars add to every level won.
int CoinsPerLevel(int starCount);

}  // namespace StarMission

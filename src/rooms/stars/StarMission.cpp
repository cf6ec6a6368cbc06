/*
 * Finds the next star a room can earn by using the number of stars it has as an index into that
 * room's reward list, and builds the title key and the coin bonus from plain star numbers.
 */
#include "rooms/stars/StarMission.h"

#include "data/ConfigManager.h"
#include "economy/GameManager.h"

std::string StarMission::TitleKey(const StarUnlockRewards& star) {
    return fmt::format("MENU_STAR_MISSION_TITLE_ROOM0{}_STAR{}", star.room, star.star);
}

std::optional<StarUnlockRewards> StarMission::NextInCurrentRoom() {
    const Ref<GameManager> game = GameManager::Instance();
    const int room = game->CurrentRoomIndex();
    if (room < 0 || room >= std::ssize(game->StarAndRoomUnlockRewards())) return std::nullopt;

    const std::vector<StarUnlockRewards>& missions = game->StarAndRoomUnlockRewards()[room];
    const int earned = game->Rooms().roomsData[game->LastCastleScene()].roomStars;
    if (earned >= std::ssize(missions)) return std::nullopt;
    // With 2 stars earned, index 2 is the entry of the third.
    return missions[earned];
}

int StarMission::CoinsPerLevel(int starCount) { return ConfigManager::OtherIncomes().GetInt("STAR_BONUS") * starCount; }

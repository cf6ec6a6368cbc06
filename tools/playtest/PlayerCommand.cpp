#include "economy/GameManager.h"
#include "playtest/Command.h"

namespace {

Json Boosters(const GameManager& player) {
    Json counts = Json::Object();
    for (const auto powerup : EnumValues<GameManager::Powerups>()) {
        counts.Set(EnumName(powerup), player.GetNumPowerups(powerup));
    }
    return counts;
}

/// The items of the open room, or else of the room that was open last.
Json Placed(const GameManager& player) {
    const BuildingEntryList layout =
        GameManager::IsInCastle()
            ? player.CreatedBuildings()
            : BuildingEntryList::ReadSaved(player.LastCastleScene()).value_or(BuildingEntryList{});
    Json items = Json::Array();
    for (const BuildingEntryList::BuildingEntry& entry : layout.list) {
        items.Push(Json::Object(
            {{"id", entry.prefabID}, {"uid", entry.UID}, {"position", Json::Array({entry.x, entry.y, entry.z})}}));
    }
    return items;
}

void Player(Playtest& game, const Arguments&, Json& answer) {
    game.AwaitPlayer();
    GameManager& player = *GameManager::Instance();
    answer.Set("level", player.Level());
    answer.Set("coins", player.Coins());
    answer.Set("hardCurrency", player.HardCurrency());
    answer.Set("stars", player.Rooms().totalStars);
    answer.Set("beauty", GameManager::IsInCastle() ? player.Beauty()
                                                   : player.Rooms().roomsData[player.LastCastleScene()].roomBeauty);
    answer.Set("boosters", Boosters(player));
    answer.Set("placed", Placed(player));
}

const Command command{"player", "", Player};

}  // namespace

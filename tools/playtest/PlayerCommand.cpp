/*
 * Answers the `player` command with a JSON snapshot of progress, currencies, boosters, placed
 * items, lives and the star gauge, changing none of them itself. `Player` first waits for the
 * save, then fills the answer from one `GameManager`, with a helper for each nested part. Inside a
 * room the values are the live ones; elsewhere beauty and items come from what is kept for the
 * last room.
 */
#include "economy/GameManager.h"
#include "economy/lives/LivesSystem.h"
#include "economy/time/TimeManager.h"
#include "engine/widgets/Slider.h"
#include "playtest/Command.h"
#include "rooms/beauty/BeautyMeterController.h"
#include "save/SaveKeys.h"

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
    // With no saved layout to read, the list is empty, so the answer holds an empty array, not
    // null.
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

/// Seconds until the next life comes, or null while the lives are full.
Json SecondsToNextLife(const LivesSystemBase& lives) {
    if (lives.GetLives() >= lives.MaxLives()) return nullptr;
    const int speed = lives.IsSpeedUp() ? SaveKeys::LivesSpeedUpSpeed.Value() : 1;
    // A speed-up divides the refill time: 1800 s at speed 3 becomes 600. A speed of 0 or less
    // makes the interval 0 and avoids dividing by zero.
    const std::int64_t interval = speed > 0 ? lives.LifeRefillTime() / speed : 0;
    // A life that is already due gives 0, not a negative time.
    return std::max<std::int64_t>(0, lives.WaitTime() + interval - TimeManager::Instance()->GetTime());
}

Json Lives() {
    if (!LivesSystem::Exists()) return nullptr;
    const LivesSystemBase& lives = *LivesSystem::HandlerInstance();
    return Json::Object({{"count", lives.GetLives()},
                         {"max", lives.MaxLives()},
                         {"unlimited", lives.IsUnlimitedLives()},
                         {"nextSeconds", SecondsToNextLife(lives)}});
}

/// The open room's stars and its gauge's way to the next, as the meter shows them; null outside a room.
Json StarGauge(const GameManager& player) {
    if (!GameManager::IsInCastle() || !BeautyMeterController::Exists()) return nullptr;
    const Ref<Slider> gauge = BeautyMeterController::Instance()->Object().GetComponentInChildren<Slider>();
    if (!gauge) return nullptr;
    // Both are measured from the gauge's lower end: a gauge from 100 to 250 that stands at 130
    // gives progress 30 of span 150.
    return Json::Object({{"stars", player.Stars()},
                         {"progress", RoundToInt(gauge->Value() - gauge->MinValue())},
                         {"span", RoundToInt(gauge->MaxValue() - gauge->MinValue())}});
}

void Player(Playtest& game, const Arguments&, Json& answer) {
    // Must come first: it ensures that the instance exists and that `LastCastleScene()`, the key
    // to the last room's data below, is not empty.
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
    answer.Set("lives", Lives());
    answer.Set("starGauge", StarGauge(player));
}

const Command playerCommand{"player", "", Player};

}  // namespace

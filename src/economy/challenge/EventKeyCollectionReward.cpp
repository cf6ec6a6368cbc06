/*
 * Turns a chest table row into a reward and pays that reward out through GameManager, currencies
 * first and boosters after.
 */
#include "economy/challenge/EventKeyCollectionReward.h"

#include "economy/GameManager.h"
#include "economy/tables/TableReading.h"

EventKeyCollectionReward EventKeyCollectionReward::FromRow(const ConfigData::Row& row) {
    const auto number = [&](std::string_view name) {
        // A missing count also becomes 0, so a row may leave out the rewards it does not give.
        return TableReading::IntegerOrNone(row.attributes, name).value_or(0);
    };
    return {.chestNumber = number("chestNumber"),
            .keysToUnlock = number("keysToUnlock"),
            .softCurrencyReward = number("softCurrencyReward"),
            .hardCurrencyReward = number("hardCurrencyReward"),
            .powerups = {number("powerup1"), number("powerup2"), number("powerup3"), number("powerup4")}};
}

void EventKeyCollectionReward::Grant(const std::string& reason) const {
    const Ref<GameManager> game = GameManager::Instance();
    using enum GameConstants::Powerups;
    constexpr GameManager::Location room = GameManager::Location::Room;
    game->GiveRewards({.softCurrency = softCurrencyReward, .hardCurrency = hardCurrencyReward}, room, reason,
                      /*isPlayingVFX=*/true, /*isBought=*/false);
    // The indices follow the table columns, not the order of these calls: a powerup1 of 2 is
    // stored at index 0 and reaches the Hammer call. Change them together with Contents(), which
    // uses the same positions.
    game->AddPowerups(ColorBomb, powerups[1], room, false);
    game->AddPowerups(Directional, powerups[2], room, false);
    game->AddPowerups(Bomb, powerups[3], room, false);
    game->AddPowerups(Hammer, powerups[0], room, false);
}

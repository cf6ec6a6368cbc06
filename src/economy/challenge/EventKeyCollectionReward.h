#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/ConfigData.h"

/// One chest of a key collection: it opens when the player holds `keysToUnlock` keys.
struct EventKeyCollectionReward {
    int chestNumber = 0;
    int keysToUnlock = 0;
    int softCurrencyReward = 0;
    int hardCurrencyReward = 0;
    /// Hammer, colour bomb, directional and bomb, in that order.
    std::array<int, 4> powerups{};

    /// In the order in which the chest popups list them: coins, crystals, colour bombs, lines, bombs and hammers.
    std::vector<int> Contents() const {
        return {softCurrencyReward, hardCurrencyReward, powerups[1], powerups[2], powerups[3], powerups[0]};
    }

    /// Pays the chest into the room: its coins and crystals with their effect, then its boosters.
    void Grant(const std::string& reason) const;

    /// Reads a row of a chest table; a count that is not a number reads as 0.
    static EventKeyCollectionReward FromRow(const ConfigData::Row& row);
};

#include "economy/challenge/EventKeyCollectionReward.h"

#include "engine/base/Strings.h"

EventKeyCollectionReward EventKeyCollectionReward::FromRow(const ConfigData::Row& row) {
    const auto number = [&](std::string_view name) {
        const auto found = row.attributes.find(name);
        return found == row.attributes.end() ? 0 : Strings::ParseInt(found->second).value_or(0);
    };
    return {.chestNumber = number("chestNumber"),
            .keysToUnlock = number("keysToUnlock"),
            .softCurrencyReward = number("softCurrencyReward"),
            .hardCurrencyReward = number("hardCurrencyReward"),
            .powerups = {number("powerup1"), number("powerup2"), number("powerup3"), number("powerup4")}};
}

#include "economy/tables/OutOfMovesPrices.h"

#include "data/ConfigManager.h"
#include "economy/tables/TableReading.h"

using namespace TableReading;

namespace {

OutOfMovesPrices ParsePrices(const std::string& key, const ConfigData::Attributes& row) {
    // A price below nothing would pay the player for playing on, and fewer moves than none would take moves away.
    return {.purchaseNumber = Integer(key),
            .hardCurrencyPrice = IntegerAtLeast(row, "hardCurrencyPrice", 0),
            .bonusMoves = IntegerAtLeast(row, "bonusMoves", 0),
            .powerups = {IntegerAtLeast(row, "powerup1", 0), IntegerAtLeast(row, "powerup2", 0),
                         IntegerAtLeast(row, "powerup3", 0), IntegerAtLeast(row, "powerup4", 0)},
            .powerupArrangement = Text(row, "powerupArrangement")};
}

}  // namespace

std::vector<OutOfMovesPrices> LoadOutOfMovesPricesData() {
    std::vector<OutOfMovesPrices> prices = ReadRows(ConfigManager::OutOfMovesPrices(), "outOfMovesPrices", ParsePrices);
    std::ranges::stable_sort(prices, {}, &OutOfMovesPrices::purchaseNumber);
    return prices;
}

#include "economy/tables/OutOfMovesPrices.h"

#include "data/ConfigManager.h"
#include "economy/tables/TableReading.h"

using namespace TableReading;

namespace {

OutOfMovesPrices ParsePrices(const std::string& key, const ConfigData::Attributes& row) {
    return {.purchaseNumber = Integer(key),
            .hardCurrencyPrice = Integer(row, "hardCurrencyPrice"),
            .bonusMoves = Integer(row, "bonusMoves"),
            .powerups = {Integer(row, "powerup1"), Integer(row, "powerup2"), Integer(row, "powerup3"),
                         Integer(row, "powerup4")},
            .powerupArrangement = Text(row, "powerupArrangement")};
}

}  // namespace

std::vector<OutOfMovesPrices> LoadOutOfMovesPricesData() {
    std::vector<OutOfMovesPrices> prices = ReadRows(ConfigManager::OutOfMovesPrices(), "outOfMovesPrices", ParsePrices);
    std::ranges::stable_sort(prices, {}, &OutOfMovesPrices::purchaseNumber);
    return prices;
}

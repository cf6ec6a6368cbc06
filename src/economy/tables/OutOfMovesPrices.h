#pragma once

#include <array>
#include <string>
#include <vector>

/// The offer of extra moves that is made at one loss of a level.
struct OutOfMovesPrices {
    int purchaseNumber = 0;
    int hardCurrencyPrice = 0;
    int bonusMoves = 0;
    /// Hammers, colour bombs, line destroyers and bombs.
    std::array<int, 4> powerups{};
    std::string powerupArrangement;
};

/// By rising purchase number.
std::vector<OutOfMovesPrices> LoadOutOfMovesPricesData();

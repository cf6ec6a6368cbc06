#pragma once

#include <string>

#include "economy/rewards/Rewards.h"
#include "engine/base/NamedEnum.h"

/// The tabs of the crystal shop.
NAMED_ENUM(HardCurrencyTab, Gems, Promo);

/// A pack of the real-money catalogue, as the country's product list gives it. Its amounts are texts, read as
/// integers when it is granted.
class StoreProduct {
public:
    static StoreProduct Create(std::string bundle, std::string price, int amount, std::string name,
                               std::string originalBundle, std::string valueDescription, std::string tag,
                               std::string tab, std::string softCurrency, std::string lives, std::string powerup1,
                               std::string powerup2, std::string powerup3, std::string powerup4,
                               std::string infiniteLivesPayer, std::string infiniteLivesNonPayer);

    /// Hours of unlimited lives: those for a player who has paid, or those for one who never has.
    int GetInfiniteLivesDuration() const;
    /// What the pack grants.
    Rewards ToRewards() const;

    /// The product's id in the billing service, by which it is found.
    std::string Bundle;
    /// "$" and the configured price.
    std::string Price;
    /// Crystals.
    int Amount = 0;
    /// As analytics knows it.
    std::string Name;
    /// The undiscounted pack's id, or "none".
    std::string OriginalBundle;
    std::string Receipt;
    std::optional<std::string> PurchaseToken;
    std::string TransactionID;
    /// The text key of an extra line on the shop's button, or "none".
    std::string ValueDescription;
    /// A corner tag's text, or "none" in any case.
    std::string Tag;
    HardCurrencyTab Tab = HardCurrencyTab::Gems;
    std::string LocalizedPrice;
    /// Struck out beside the price when it differs.
    std::string LocalizedOriginalPrice;
    std::string SoftCurrency;
    std::string Lives;
    std::string Powerup1;
    std::string Powerup2;
    std::string Powerup3;
    std::string Powerup4;
    std::string InfiniteLivesPayer;
    std::string InfiniteLivesNonPayer;
};

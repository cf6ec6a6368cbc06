/*
 * Changes the player's coins, crystals and powerup counts and reports the changes to analytics.
 * The two currency Add methods form a 64-bit sum and hand it to the matching setter, which limits
 * it, stores it and refreshes its label. Powerup changes meet in ChangePowerups, while its callers
 * pick the analytics event.
 */
#include "economy/GameManager.h"
#include "economy/Saturated.h"
#include "engine/widgets/Label.h"
#include "services/analytics/AnalyticManager.h"

namespace {

using Action = AnalyticModuleBase::Action;
using Currency = AnalyticModuleBase::Currency;

// The sum arrives in 64 bits, so it cannot overflow before the clamp: 50 coins and a change of -80
// give -30, which is stored as 0.
int WithinBalance(std::int64_t amount) { return static_cast<int>(Clamp(amount, 0, GameManager::maxBalance)); }

// A change of zero counts as a use.
Action ActionOf(int amount) { return amount <= 0 ? Action::Use : Action::Earn; }

}  // namespace

void GameManager::SetCoins(std::int64_t coins) {
    Store(playerCoins, WithinBalance(coins));
    if (coinText) coinText->SetText(std::to_string(playerCoins));
}

void GameManager::SetHardCurrency(std::int64_t crystals) {
    Store(hardCurrency, WithinBalance(crystals));
    // Raised after the store, so a listener that reads hardCurrency finds the new balance.
    OnHardCurrencyUpdate.Raise();
    if (hardCurrencyText) hardCurrencyText->SetText(std::to_string(hardCurrency));
}

void GameManager::AddCoins(int amount, const std::string& reason, int quantity, const std::string& custom) {
    SetCoins(std::int64_t{playerCoins} + amount);
    AnalyticManager::Instance()->LogPurchase(reason, Currency::SoftCurrency, amount, quantity, ActionOf(amount),
                                             custom.empty() ? "SoftCurrency" : custom);
}

void GameManager::AddHardCurrency(int amount, const std::string& reason, int quantity, bool isBought) {
    SetHardCurrency(std::int64_t{hardCurrency} + amount);
    AnalyticManager::Instance()->LogPurchase(reason, Currency::HardCurrency, amount, quantity,
                                             isBought ? Action::Buy : ActionOf(amount), "HardCurrency");
}

int GameManager::GetNumPowerups(Powerups powerup) const {
    const auto kind = static_cast<std::size_t>(powerup);
    return kind < powerupCounts.size() ? powerupCounts[kind] : 0;
}

void GameManager::AddPowerups(Powerups powerup, int number, Location location, bool wasBought) {
    ChangePowerups(powerup, number);
    // A removal through this method changes the count without an event; a gain sends one event,
    // whatever the number.
    if (number <= 0) return;
    if (wasBought) {
        AnalyticManager::Instance()->BuyPowerup(powerup, location);
    } else {
        AnalyticManager::Instance()->EarnPowerup(powerup, location);
    }
}

void GameManager::UsePowerups(Powerups powerup) {
    ChangePowerups(powerup, -1);
    AnalyticManager::Instance()->UsePowerup(powerup, Location::PreLevel);
}

void GameManager::ChangePowerups(Powerups powerup, std::int64_t change) {
    const auto kind = static_cast<std::size_t>(powerup);
    // A kind outside the array is ignored here and reads as 0 in GetNumPowerups.
    if (kind < powerupCounts.size()) Store(powerupCounts[kind], Saturated(powerupCounts[kind] + change));
}

/*
 * Keeps one catalogue row as a pack and turns it into rewards when it is granted. Create stores
 * most amounts as the texts they came as, so a malformed one shows up only in ToRewards, which
 * parses it and counts it as 0. The crystal amount is the exception: it arrives as an integer and
 * goes into the rewards as it is.
 */
#include "economy/store/StoreProduct.h"

#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace {

// An unreadable text gives 0 with a warning, a negative number gives 0 without one: "12" gives 12,
// "abc" and "-5" both give 0.
int AmountOf(const StoreProduct& product, const std::string& text, std::string_view what) {
    const std::optional<int> amount = Strings::ParseInt(text);
    if (!amount) Log::Warning("[StoreProduct] {} of {} is no number: \"{}\"", what, product.Bundle, text);
    return std::max(amount.value_or(0), 0);
}

}  // namespace

StoreProduct StoreProduct::Create(std::string bundle, std::string price, int amount, std::string name,
                                  std::string originalBundle, std::string valueDescription, std::string tag,
                                  std::string tab, std::string softCurrency, std::string lives, std::string powerup1,
                                  std::string powerup2, std::string powerup3, std::string powerup4,
                                  std::string infiniteLivesPayer, std::string infiniteLivesNonPayer) {
    StoreProduct product;
    product.Bundle = std::move(bundle);
    // Copied, not moved, because the price is needed twice more below. A price of "4.99" becomes
    // "$4.99" here, while both localized prices stay "4.99".
    product.Price = "$" + price;
    product.Amount = amount;
    product.Name = std::move(name);
    product.OriginalBundle = std::move(originalBundle);
    product.ValueDescription = std::move(valueDescription);
    product.Tag = std::move(tag);
    // An unknown tab name leaves the default of the class, Gems, so the pack has a valid tab
    // either way.
    if (const std::optional<HardCurrencyTab> parsed = ParseEnum<HardCurrencyTab>(tab)) {
        product.Tab = *parsed;
    } else {
        Log::Warning("[StoreProduct] Couldn't find the right tab for : {}", tab);
    }
    product.LocalizedPrice = price;
    product.LocalizedOriginalPrice = std::move(price);
    product.SoftCurrency = std::move(softCurrency);
    product.Lives = std::move(lives);
    product.Powerup1 = std::move(powerup1);
    product.Powerup2 = std::move(powerup2);
    product.Powerup3 = std::move(powerup3);
    product.Powerup4 = std::move(powerup4);
    product.InfiniteLivesPayer = std::move(infiniteLivesPayer);
    product.InfiniteLivesNonPayer = std::move(infiniteLivesNonPayer);
    return product;
}

int StoreProduct::GetInfiniteLivesDuration() const {
    // Whether the player has paid is asked on each call, so the same pack can give another
    // duration after a first purchase.
    const std::string& hours = GameManager::IsPayingUser() ? InfiniteLivesPayer : InfiniteLivesNonPayer;
    // A negative number is returned as it is; ToRewards is where it becomes 0.
    if (const std::optional<int> parsed = Strings::ParseInt(hours)) return *parsed;
    Log::Warning("[StoreProduct] Can't parse infinite lives data");
    return 0;
}

// An amount that is no integer grants nothing of its kind, rather than the whole pack failing after it was paid.
Rewards StoreProduct::ToRewards() const {
    // Designated initializers must follow the order in which Rewards declares its fields, so
    // reordering them there breaks the build here.
    return {.softCurrency = AmountOf(*this, SoftCurrency, "SoftCurrency"),
            .hardCurrency = Amount,
            .lives = AmountOf(*this, Lives, "Lives"),
            .powerup1 = AmountOf(*this, Powerup1, "Powerup1"),
            .powerup2 = AmountOf(*this, Powerup2, "Powerup2"),
            .powerup3 = AmountOf(*this, Powerup3, "Powerup3"),
            .powerup4 = AmountOf(*this, Powerup4, "Powerup4"),
            .infiniteLives = std::max(GetInfiniteLivesDuration(), 0)};
}

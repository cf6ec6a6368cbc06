/*
 * Holds the configured values of one offer and answers when it is active. Lengths are configured
 * in hours and kept in seconds, and a negative one stays negative until a getter swaps in the
 * General default. Start time and cooldown flag go straight to the save, so the end time follows
 * from a saved start plus an in-memory duration.
 */
#include "economy/offers/CustomOffer.h"

#include "data/ConfigManager.h"
#include "economy/Saturated.h"
#include "economy/tables/TableReading.h"
#include "economy/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "save/SaveKeys.h"

namespace {

constexpr std::int64_t secondsInHour = TimeManager::TimeConstants::SecondsInHour;

// Multiplies in 64 bits before narrowing to int: 600,000 hours make 2,160,000,000 seconds, more
// than an int holds.
int Hours(std::int64_t hours) { return Saturated(hours * secondsInHour); }

int DefaultHours(std::string_view key) { return Hours(ConfigManager::General().GetInt(key)); }

}  // namespace

CustomOffer::CustomOffer(std::string id, StoreProduct product, const ConfigData::Attributes& attributes)
    : Id(std::move(id)), Product(std::move(product)) {
    IdBought = TableReading::TextOrEmpty(attributes, "idBought");
    IdNotBought = TableReading::TextOrEmpty(attributes, "idNotBought");
    Tag = TableReading::TextOrEmpty(attributes, "tag");
    // Keeps the sign, which the getters depend on: 2 hours become 7200, and -1 becomes -3600,
    // still negative and so still a request for the default. The hard currency limit is an amount
    // and is not converted.
    const auto length = [&](std::string_view name, std::string_view failure, bool isHours) {
        const std::optional<int> value = TableReading::IntegerOrNone(attributes, name);
        if (!value) {
            Log::Warning("[CustomOfferManager] Custom Offer {}{}", Id, failure);
            return 0;
        }
        return isHours ? Hours(*value) : *value;
    };
    duration = length("duration", " : Couldn't parse the duration number", true);
    cooldownBought = length("cooldownBought", " : Couldn't parse the cooldownBought number", true);
    cooldownNotBought = length("cooldownNotBought", " : Couldn't parse the cooldownNotBought number", true);
    maxHardCurrency = length("maxHardCurrency", " : Couldn't parse the maxHardCurrency number", false);
}

// The start counts and the end does not. Starting at 1000 with a duration of 7200, the offer is
// active from 1000 through 8199. A start in the future, as during a cooldown, gives false.
bool CustomOffer::IsStillActivated() const {
    const std::int64_t now = TimeManager::Now();
    return now >= StartTime() && now < EndTime();
}

int CustomOffer::CooldownBought() const {
    return cooldownBought >= 0 ? cooldownBought : DefaultHours("CUSTOM_OFFERS_DEFAULT_COOLDOWN_BOUGHT");
}

int CustomOffer::CooldownNotBought() const {
    return cooldownNotBought >= 0 ? cooldownNotBought : DefaultHours("CUSTOM_OFFERS_DEFAULT_COOLDOWN_NOTBOUGHT");
}

int CustomOffer::Duration() const { return duration >= 0 ? duration : DefaultHours("CUSTOM_OFFERS_DEFAULT_DURATION"); }

int CustomOffer::MaxHardCurrency() const {
    return maxHardCurrency >= 0 ? maxHardCurrency
                                : ConfigManager::General().GetInt("CUSTOM_OFFERS_DEFAULT_MAX_HARD_CURRENCY");
}

std::int64_t CustomOffer::StartTime() const { return SaveKeys::CurrentCustomOfferStartTime.Value(); }
// Const because it writes to the save and leaves this object's fields alone.
void CustomOffer::SetStartTime(std::int64_t time) const { SaveKeys::CurrentCustomOfferStartTime.SetValue(time); }
bool CustomOffer::IsOnCooldown() const { return SaveKeys::CurrentCustomOfferIsOnCooldown.Value(); }
void CustomOffer::SetIsOnCooldown(bool value) const { SaveKeys::CurrentCustomOfferIsOnCooldown.SetValue(value); }

// Adds to the getters' results, not to the raw fields, so a default is resolved first. A field of
// -3600 with a default of 24 hours and a pause of 600 becomes 87,000.
void CustomOffer::ExtendCooldowns(int seconds) {
    cooldownBought = Saturated(std::int64_t{seconds} + CooldownBought());
    cooldownNotBought = Saturated(std::int64_t{seconds} + CooldownNotBought());
}

void CustomOffer::ExtendDuration(int seconds) { duration = Saturated(std::int64_t{seconds} + Duration()); }

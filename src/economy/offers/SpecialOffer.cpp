/*
 * Decides whether a special offer may be made and how long it lasts. AddCondition turns a JSON
 * entry into a typed condition with its value held as text, and IsTriggered asks whether the
 * conditions hold for the player's present state. IsStillActivated is the separate question of
 * time and purchase, resting on EndTime, which either adds a duration to the start or returns a
 * fixed moment.
 */
#include "economy/offers/SpecialOffer.h"

#include "economy/GameManager.h"
#include "economy/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "save/SaveKeys.h"

namespace {

// The device's system; this build runs on neither phone system.
std::string_view DevicePlatform() { return "desktop"; }

}  // namespace

// The under-13 and platform tests come before ParseInt because their data is not a number; for the
// rest, text that is no integer makes the condition false.
bool SpecialOfferCondition::IsTrue() const {
    using enum SpecialOfferConditionType;
    // Text other than "true" or "True" counts as false, so "false" holds for a player who is not
    // under 13.
    if (Type == IsUnder13) return (Data == "true" || Data == "True") == GameManager::IsUnder13();
    if (Type == Platform) return Strings::ToLower(Data) == DevicePlatform();
    const std::optional<int> value = Strings::ParseInt(Data);
    if (!value) return false;
    const int n = *value;
    const int level = GameManager::Instance()->Level();
    switch (Type) {
        case MinLevel: return level >= n;
        // True while the player stands on the level right after n: with n = 10, level 11 passes.
        // The sum is made in 64 bits so that the largest int cannot overflow.
        case WinLevel: return std::int64_t{level} == std::int64_t{n} + 1;
        case LoseLevel: return level == n && SaveKeys::LoseStreak.Value() > 0;
        case WinStreak: return SaveKeys::WinStreak.Value() >= n;
        case LoseStreak: return SaveKeys::LoseStreak.Value() >= n;
        // Both spending bounds include n itself, so a player who has spent exactly 10 meets a
        // minimum of 10 and a maximum of 10.
        case MinimumMoneySpent: return SaveKeys::LifetimeSpending.Value() >= static_cast<float>(n);
        case MaximumMoneySpent: return SaveKeys::LifetimeSpending.Value() <= static_cast<float>(n);
        default: Log::Warning("[SpecialOfferManager] Unknown Condition : {}", EnumName(Type)); return false;
    }
}

void SpecialOffer::InitData(std::string id, SpecialOfferVisualType visualType, int priority, bool usesDurationFlag,
                            int durationHours, std::int64_t startTime, std::int64_t end, bool nowOrNever) {
    Id = std::move(id);
    VisualType = visualType;
    Priority = priority;
    usesDuration = usesDurationFlag;
    duration = durationHours;
    StartTime = startTime;
    endTime = end;
    NowOrNever = nowOrNever;
}

std::int64_t SpecialOffer::EndTime() const {
    // The hours are widened before the multiplication, since 600000 hours is already more seconds
    // than an int holds. A start of 1000 with 2 hours ends at 8200.
    return usesDuration ? std::int64_t{StartTime} + std::int64_t{duration} * TimeManager::TimeConstants::SecondsInHour
                        : endTime;
}

bool SpecialOffer::IsStillActivated() const {
    if (IsBought) return false;
    const std::int64_t now = TimeManager::Now();
    if (now < StartTime && !usesDuration) return false;
    // The end is exclusive. A now-or-never offer that uses a duration does not run out by the
    // clock; one with fixed moments still does.
    return now < EndTime() || (NowOrNever && usesDuration);
}

bool SpecialOffer::IsTriggered() const { return std::ranges::all_of(Conditions, &SpecialOfferCondition::IsTrue); }

void SpecialOffer::AddCondition(const Json& conditionData) {
    const std::string name = conditionData["Condition"].IsString() ? conditionData["Condition"].AsString() : "";
    const std::optional<SpecialOfferConditionType> type = ParseEnum<SpecialOfferConditionType>(name, true);
    if (!type) {
        Log::Warning("[SpecialOfferManager] Unknown SpecialOfferCondition : {} [no such condition]", name);
        return;
    }
    const Json& value = conditionData["Value"];
    // Values that are not strings are stored as their JSON text, so 5 and "5" give IsTrue the same
    // data.
    Conditions.push_back({*type, value.IsString() ? value.AsString() : value.IsNull() ? "" : value.Dump()});
}

std::string SpecialOffer::ToString() const {
    return fmt::format("[SpecialOffer id: {} | StartTime: {} | EndTime: {} | VisualType: {}]", Id, StartTime, EndTime(),
                       EnumName(VisualType));
}

/*
 * Reads the system clock as whole UTC seconds, adds a developer's offset, and derives game days
 * and the time since the first login from the sum. The present moment comes through `GetTime`
 * throughout, so the offset shifts them all together. `OnStart` stores the first login once, and
 * later starts leave it alone.
 */
#include "economy/time/TimeManager.h"

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/Saturated.h"
#include "engine/base/DateText.h"
#include "localisation/Localization.h"
#include "save/SaveKeys.h"

REGISTER_TYPE(TimeManager, Component);

namespace {

constexpr std::int64_t minute = TimeManager::TimeConstants::SecondsInMinute;
constexpr std::int64_t hour = TimeManager::TimeConstants::SecondsInHour;
constexpr std::int64_t day = TimeManager::TimeConstants::SecondsInDay;

// Both parts are rounded down: 93784 seconds in days and hours give 93784 / 86400 = 1 and 7384 /
// 3600 = 2, passed on as "1" and "02".
std::string Countdown(std::string_view key, std::int64_t seconds, std::int64_t largeUnit, std::int64_t smallUnit) {
    const std::string rest = fmt::format("{:02}", seconds % largeUnit / smallUnit);
    return Localization::Format(key, std::to_string(seconds / largeUnit), rest);
}

}  // namespace

std::string TimeManager::GetFormattedTime(int seconds) {
    if (seconds >= day) return Countdown("MENU_TIMER_DAYS_HOURS_FORMAT", seconds, day, hour);
    if (seconds >= hour) return Countdown("MENU_TIMER_HOURS_MINUTES_FORMAT", seconds, hour, minute);
    if (seconds <= 0) return Localization::Format("MENU_TIMER_MINUTES_SECONDS_FORMAT", 0, 0);
    return Countdown("MENU_TIMER_MINUTES_SECONDS_FORMAT", seconds, minute, 1);
}

std::int64_t TimeManager::ParseTime(std::string_view text) {
    const std::optional<UtcTime> moment = ParseDateText(text);
    if (!moment) throw std::invalid_argument(fmt::format("\"{}\" is not a date", text));
    return std::chrono::round<std::chrono::seconds>(moment->time_since_epoch()).count();
}

// The setting is in hours and may have a fraction: 5.5 gives 19800.
int TimeManager::StartOfDay() { return TruncateToInt(ConfigManager::General().GetFloat("DAILY_REWARD_TIME") * hour); }

std::int64_t TimeManager::GetTime() const {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::seconds>(Time::UtcNow().time_since_epoch());
    return sinceEpoch.count() + timeWarp;
}

void TimeManager::SetTimeWarp(int seconds) {
    timeWarp = seconds;
    if (GameManager::Exists()) GameManager::Instance()->SetDirty();
}

std::int64_t TimeManager::GetFirstLogin() const { return SaveKeys::FirstLogin.Or(GetTime()); }

// Counts full spans of 24 hours, not game days.
int TimeManager::DaysSinceFirstLogin() const { return Saturated((GetTime() - GetFirstLogin()) / day); }

std::int64_t TimeManager::GameDayOf(std::int64_t time) {
    // With a day that starts at 19800, second 90000 becomes 70200 and still belongs to day 0.
    // `floor` puts times before the first start on day -1, where a plain division would give 0.
    const std::chrono::seconds shifted{time - StartOfDay()};
    return std::chrono::floor<std::chrono::days>(shifted).count();
}

void TimeManager::OnStart() {
    if (!SaveKeys::FirstLogin.Exists()) SaveKeys::FirstLogin.SetValue(GetTime());
}

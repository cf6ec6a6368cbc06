#pragma once

#include "config/SaveFileKeys.h"
#include "core/singletons/SingletonBehaviour.h"

/// The game's clock, in whole seconds since 1970 UTC.
class TimeManager : public SingletonBehaviour<TimeManager> {
public:
    /// Wide, so that a product with one of them cannot overflow.
    struct TimeConstants {
        static constexpr std::int64_t SecondsInMinute = 60;
        static constexpr std::int64_t MinutesInHour = 60;
        static constexpr std::int64_t HoursInDay = 24;
        static constexpr std::int64_t SecondsInHour = SecondsInMinute * MinutesInHour;
        static constexpr std::int64_t SecondsInDay = SecondsInHour * HoursInDay;
    };

    static constexpr const char* FIRST_LOGIN = GameConstants::SaveFileKeys::FirstLogin;

    /// A countdown in its two largest units.
    static std::string GetFormattedTime(int seconds);
    /// "2026-12-24" or "12/24/2026", with or without a time of day, in seconds wide enough for any year. Throws on
    /// anything else.
    static std::int64_t ParseTime(std::string_view text);
    /// When a game day starts, in seconds after midnight UTC.
    static int StartOfDay();

    /// Wide, so that the clock runs on past 2038 and sums with it cannot overflow.
    std::int64_t GetTime() const;
    static std::int64_t Now() { return Instance()->GetTime(); }
    /// A developer's offset, in seconds.
    int TimeWarp() const { return timeWarp; }
    void SetTimeWarp(int seconds);

    std::int64_t GetFirstLogin() const;
    int DaysSinceFirstLogin() const;
    bool IsToday(std::int64_t time) const { return GameDayOf(time) == GameDayOf(GetTime()); }
    bool IsYesterday(std::int64_t time) const { return GameDayOf(time) == GameDayOf(GetTime()) - 1; }

private:
    static std::int64_t GameDayOf(std::int64_t time);

    void OnStart() override;

    int timeWarp = 0;
};

/*
 * Reads a date, an optional time and an optional tail, each from where the one before it stopped.
 * The tail must account for all the text that is left, so stray words refuse the whole.
 */
#include "engine/base/DateText.h"

#include <ctime>

#include "engine/base/Strings.h"

namespace {

using namespace std::chrono;

constexpr const char* dateFormats[] = {"%Y-%m-%d", "%m/%d/%Y", "%Y/%m/%d", "%a, %d %b %Y"};
// The first fit wins, so longer forms precede their beginnings: were " %H:%M" tried first, "
// 10:30:15" would leave ":15", which ReadTail refuses.
constexpr const char* timeFormats[] = {" %I:%M:%S %p", " %I:%M %p", "T%H:%M:%S", " %H:%M:%S", "T%H:%M", " %H:%M"};

/// Reads the start of `text` by the first format that fits, and moves past it.
template <class Formats>
std::optional<std::tm> Take(const char*& text, const Formats& formats) {
    for (const char* format : formats) {
        std::tm fields{};
        if (const char* rest = strptime(text, format, &fields)) {
            text = rest;
            return fields;
        }
    }
    return std::nullopt;
}

/// What may follow the time: a fraction of a second, and the mark of universal time.
std::optional<milliseconds> ReadTail(std::string_view tail) {
    for (const std::string_view zone : {"Z", " GMT", " UTC"}) {
        if (tail.ends_with(zone)) tail.remove_suffix(zone.size());
    }
    if (tail.empty()) return milliseconds{0};
    const std::optional<double> fraction = tail.starts_with('.') ? Strings::ParseDouble(tail) : std::nullopt;
    if (!fraction || *fraction >= 1) return std::nullopt;
    return round<milliseconds>(duration<double>(*fraction));
}

}  // namespace

std::optional<UtcTime> ParseDateText(std::string_view text) {
    const std::string trimmed(Strings::Trim(text));
    const char* rest = trimmed.c_str();
    const std::optional<std::tm> date = Take(rest, dateFormats);
    if (!date) return std::nullopt;
    // A date alone means midnight.
    const std::tm time = Take(rest, timeFormats).value_or(std::tm{});
    const std::optional<milliseconds> fraction = ReadTail(rest);

    // A tm counts years from 1900 and months from 0, so 124 and 1 mean February 2024.
    const year_month_day calendarDay = year(date->tm_year + 1900) / (date->tm_mon + 1) / date->tm_mday;
    // Catches days such as 30 February, which strptime lets through.
    if (!calendarDay.ok() || !fraction) return std::nullopt;
    return sys_days(calendarDay) + hours(time.tm_hour) + minutes(time.tm_min) + seconds(time.tm_sec) + *fraction;
}

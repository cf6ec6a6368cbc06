/*
 * Reads the text from left to right with strptime, each part that is found moving the reading
 * point past itself. Only the date is required; the time, its seconds, their fraction and the zone
 * may be missing, but anything left unread at the end makes the whole text fail.
 */
#include "playtest/IsoTime.h"

#include <ctime>

#include "engine/base/Strings.h"

namespace {

/// Reads `format` from the front of `rest` and moves past it; leaves both alone if it is not there.
bool Take(const char*& rest, const char* format, std::tm& fields) {
    // The parse works on a copy, since strptime may have filled some fields before it fails.
    std::tm read = fields;
    const char* end = strptime(rest, format, &read);
    if (!end) return false;
    rest = end;
    fields = read;
    return true;
}

}  // namespace

std::optional<UtcTime> ParseIsoTime(const std::string& text) {
    using namespace std::chrono;

    // Zeroed, so that a missing time means midnight and a missing zone an offset of 0.
    std::tm fields{};
    const char* rest = text.c_str();
    if (!Take(rest, "%Y-%m-%d", fields)) return std::nullopt;
    milliseconds fraction{0};
    if (Take(rest, "T%H:%M", fields)) {
        if (Take(rest, ":%S", fields) && *rest == '.') {
            // The view keeps the point, so ".25" is read as 0.25 and becomes 250 milliseconds.
            const std::string_view digits(rest, 1 + std::strspn(rest + 1, "0123456789"));
            fraction = round<milliseconds>(duration<double>(Strings::ParseDouble(digits).value_or(0)));
            rest += digits.size();
        }
        Take(rest, "%z", fields);
    }

    const year_month_day date = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    // strptime takes a day up to 31 in any month, so "2030-02-30" is only caught by this check of
    // the date.
    if (*rest != '\0' || !date.ok()) return std::nullopt;
    // The offset counts seconds east of UTC and is taken away: 09:30 at +02:00 loses 7200 seconds
    // and gives 07:30.
    return sys_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec - fields.tm_gmtoff) +
           fraction;
}

/*
 * Writes the time left between two moments as a clock, after testing in turn for a time that is
 * up, too many hours and the long format.
 */
#include "ui/popups/CountdownFormatter.h"

#include <fmt/core.h>

std::string CountdownFormatter::GetCountdownString(UtcTime fromDate, UtcTime toDate, Format format,
                                                   int maxHoursToShowOnDays) {
    if (toDate <= fromDate) return "unused";
    const auto span = toDate - fromDate;
    // Rounded up, so with a limit of 24 exactly 24:00:00 is still shown, while 24:00:01 counts as
    // 25 hours.
    if (std::chrono::ceil<std::chrono::hours>(span).count() > maxHoursToShowOnDays) return " ";
    if (format == Format::Long) return "unused";
    const std::chrono::hh_mm_ss clock(span);
    return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

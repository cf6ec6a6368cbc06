#pragma once

#include <string>

#include "engine/base/Time.h"

namespace CountdownFormatter {

enum class Format { Long, Short };

/// "04:05:09" in the short format. More hours than the limit give a blank; a time that is up, or the long format,
/// "unused".
std::string GetCountdownString(UtcTime fromDate, UtcTime toDate, Format format, int maxHoursToShowOnDays);

}  // namespace CountdownFormatter

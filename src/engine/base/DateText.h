#pragma once

#include <string_view>

#include "engine/base/Time.h"

/// Reads a date written year first, month first, or as web servers do, and the time of day if one follows.
/// The result is taken as UTC; no zone is converted.
std::optional<UtcTime> ParseDateText(std::string_view text);

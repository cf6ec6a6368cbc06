#pragma once

#include <optional>
#include <string>

#include "engine/base/Time.h"

/// Reads "2030-05-17", or "2030-05-17T09:30" with optional seconds and a "Z" or an offset. With no zone it is UTC.
std::optional<UtcTime> ParseIsoTime(const std::string& text);

#pragma once

#include <string_view>

namespace VersionHelper {

/// Whether `version` is at least `minVersion`, by major, minor and patch. A missing or unreadable number counts as 0.
bool IsVersionValid(std::string_view version, std::string_view minVersion);

}  // namespace VersionHelper

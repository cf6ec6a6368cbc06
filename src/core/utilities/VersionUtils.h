#pragma once

#include <string_view>

namespace Quarvel::Core::VersionUtils {

/// -1, 0 or 1 for versions of two to four dotted numbers. An empty text is the lowest, and 1.2 is below 1.2.0.
/// Throws `std::invalid_argument` for any other text.
int CompareVersion(std::string_view versionString1, std::string_view versionString2);

}  // namespace Quarvel::Core::VersionUtils

#pragma once

#include <cstdint>
#include <string>

namespace Quarvel::Core::Extensions::ScalarExtensions {

/// A byte count for people to read: "1,024.00 B", "1.50kB", "3.00MB".
std::string ToFileSize(int64_t bytes, int precision = 2);

}  // namespace Quarvel::Core::Extensions::ScalarExtensions

#pragma once

namespace Quarvel::Core::FlagsHelper {

/// Whether any bit of the mask is set.
constexpr bool IsSet(int target, int mask) { return (target & mask) != 0; }

constexpr void Set(int& target, int mask) { target |= mask; }

constexpr void Unset(int& target, int mask) { target &= ~mask; }

}  // namespace Quarvel::Core::FlagsHelper

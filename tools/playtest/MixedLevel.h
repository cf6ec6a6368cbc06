#pragma once

#include <functional>

#include "engine/Engine.h"

/// Levels that nobody designed: three or more feature families among special tiles and holes, to shake out hangs.
namespace MixedLevel {

/// A level's source, the same for the same seed. Its families are laid out anew until `isValid` takes it.
Json Draw(std::uint64_t seed, const std::function<bool(const Json&)>& isValid);

}  // namespace MixedLevel

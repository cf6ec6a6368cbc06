#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/base/Math.h"

class Camera;

/// Identifiers, and the time since a fixed day.
namespace Thrumwork::Utils {

inline constexpr char deviceGUIDKey[] = "DeviceGUID";
inline constexpr std::chrono::sys_days baseDate{std::chrono::year(2013) / 1 / 1};

/// Random whatever the game's seed, in lower case with hyphens.
std::string NewGuid();
/// 32 upper-case digits, kept in the preferences.
std::string GetDeviceGUID();

// Since `baseDate`.
std::int64_t TimeSeconds();
double TimeSecondsWithDecimals();

/// As if the camera filled the screen.
Ray ScreenPointToRay(const Camera& cam, Vec2 screenPos);

}  // namespace Thrumwork::Utils

/*
 * Makes GUIDs, counts seconds from a fixed day and turns screen points into rays. `GetDeviceGUID`
 * reworks the result of `NewGuid` and keeps it, so later calls give the same one.
 */
#include "services/platform/Utils.h"

#include <random>

#include "engine/Engine.h"
#include "engine/assets/Preferences.h"
#include "engine/render/Camera.h"

namespace Thrumwork::Utils {

std::string NewGuid() {
    constexpr std::string_view digits = "0123456789abcdef";
    std::random_device entropy;
    // The 4 marks a random GUID, and the y, a digit from 8 to b, its layout.
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') place = digits[entropy() % 16];
        // A place filled by the line above holds a hexadecimal digit, which cannot be 'y', so it
        // is not drawn again.
        if (place == 'y') place = digits[8 + entropy() % 4];
    }
    return guid;
}

std::string GetDeviceGUID() {
    constexpr std::size_t digitCount = 32;
    if (Preferences::HasKey(deviceGUIDKey)) {
        const std::string kept = Preferences::GetString(deviceGUIDKey);
        // The 36 characters of a GUID less its 4 hyphens make 32. A kept text of another length is
        // replaced below.
        if (kept.size() == digitCount) return kept;
        Log::Warning("Last cached GUID has invalid format: {}", kept);
    }
    const std::string guid = Strings::ToUpper(Strings::ReplaceAll(NewGuid(), "-", ""));
    Preferences::SetString(deviceGUIDKey, guid);
    Preferences::Save();
    return guid;
}

// The cast drops the fraction: 12.9 gives 12.
std::int64_t TimeSeconds() { return static_cast<std::int64_t>(TimeSecondsWithDecimals()); }

double TimeSecondsWithDecimals() { return std::chrono::duration<double>(Time::UtcNow() - baseDate).count(); }

Ray ScreenPointToRay(const Camera& cam, Vec2 screenPos) { return cam.RayThroughViewport(screenPos / Screen::Size()); }

}  // namespace Thrumwork::Utils

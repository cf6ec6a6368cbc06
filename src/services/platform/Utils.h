#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Log.h"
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

/// Whether `target` has `method` among the event's handlers. Each handler looked at on the way is logged, with the
/// object it belongs to (none for a free closure) and whether it is that method.
template <class... Args, class M>
requires std::is_member_function_pointer_v<M>
bool EventContainsMethod(const Event<Args...>& event, M method, const Tracked* target) {
    int index = 0;
    for (const EventBase::Handler& handler : event.Handlers()) {
        const bool isIt = Event<Args...>::IsMethodOf(handler, target, method);
        Log::Info("[Utils] EventContainsMethod: handler {} of {}{}", index++,
                  static_cast<const void*>(handler.owner.Get()), isIt ? ", the one sought" : "");
        if (isIt) return true;
    }
    return false;
}

}  // namespace Thrumwork::Utils

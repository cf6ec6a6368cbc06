#pragma once

#include <string>

#include "engine/base/Color.h"

namespace Quarvel::Vantle::Debugger {

/// What a console line is, as a bit of the console's filter.
enum class ConsoleEventType {
    None = 0,
    Error = 1,
    Assert = 2,
    Warning = 4,
    Info = 8,
    Exception = 16,
    Debug = 32,
    Input = 64,
    Output = 128,
    Local = 256,
};

namespace ConsoleEventTypeExtenstions {
Color GetColor(ConsoleEventType type);
/// "[ERROR]" and the like; empty for information and local lines.
std::string GetPrefix(ConsoleEventType type);
bool CanShowStackTrace(ConsoleEventType type);
}  // namespace ConsoleEventTypeExtenstions

}  // namespace Quarvel::Vantle::Debugger

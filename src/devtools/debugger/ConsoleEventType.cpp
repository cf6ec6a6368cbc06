#include "devtools/debugger/ConsoleEventType.h"

namespace Quarvel::Vantle::Debugger {

Color ConsoleEventTypeExtenstions::GetColor(ConsoleEventType type) {
    switch (type) {
        case ConsoleEventType::Error:
        case ConsoleEventType::Assert:
        case ConsoleEventType::Exception: return {1, 0, 0, 1};
        case ConsoleEventType::Warning: return {1, 235.0f / 255, 4.0f / 255, 1};
        case ConsoleEventType::Debug: return {0.7f, 0.7f, 0.7f, 1};
        case ConsoleEventType::Input: return {0.7f, 0.7f, 1, 1};
        case ConsoleEventType::Output: return {0.7f, 1, 0.7f, 1};
        case ConsoleEventType::Local: return {0.5f, 0.5f, 0.5f, 1};
        default: return {1, 1, 1, 1};
    }
}

std::string ConsoleEventTypeExtenstions::GetPrefix(ConsoleEventType type) {
    switch (type) {
        case ConsoleEventType::Error: return "[ERROR]";
        case ConsoleEventType::Assert: return "[ASSERT]";
        case ConsoleEventType::Warning: return "[WARNING]";
        case ConsoleEventType::Exception: return "[EXCEPTION]";
        case ConsoleEventType::Debug: return "[DEBUG]";
        case ConsoleEventType::Input: return ">";
        case ConsoleEventType::Output: return "<";
        case ConsoleEventType::None: return "[NONE]";
        default: return "";
    }
}

bool ConsoleEventTypeExtenstions::CanShowStackTrace(ConsoleEventType type) {
    return type != ConsoleEventType::Debug && type != ConsoleEventType::Input && type != ConsoleEventType::Output &&
           type != ConsoleEventType::Local;
}

}  // namespace Quarvel::Vantle::Debugger

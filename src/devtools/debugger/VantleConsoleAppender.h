#pragma once

#include <string>

#include "devtools/debugger/IConsole.h"

namespace Quarvel::Vantle::Debugger {

/// Hands lines of the engine's log to the console; nothing sends it any, so the console shows what is logged to it.
namespace VantleConsoleAppender {
void SetConsole(IConsole* console);
IConsole* CurrentConsole();
/// Error 0, assert 1, warning 2, log 3, exception 4.
ConsoleEventType MapEventType(int logType);
void MesageReceived(const std::string& message, const std::string& stackTrace, int type);
}  // namespace VantleConsoleAppender

}  // namespace Quarvel::Vantle::Debugger

#include "devtools/debugger/Console.h"

namespace Quarvel::Vantle::Debugger {

void Console::Log(ConsoleEvent consoleEvent) {
    if (_events.size() >= kMaxLogEntries) _events.pop_front();
    _events.push_back(std::move(consoleEvent));
}

void Console::Log(const std::string& message) { Log(ConsoleEvent(message, "", ConsoleEventType::Local)); }

}  // namespace Quarvel::Vantle::Debugger

#include "devtools/debugger/VantleConsoleAppender.h"

namespace Quarvel::Vantle::Debugger {

namespace {
IConsole* attached = nullptr;
}  // namespace

void VantleConsoleAppender::SetConsole(IConsole* console) {
    attached = console;
    if (console) console->Log("VantleConsoleAppender attached");
}

IConsole* VantleConsoleAppender::CurrentConsole() { return attached; }

ConsoleEventType VantleConsoleAppender::MapEventType(int logType) {
    switch (logType) {
        case 0: return ConsoleEventType::Error;
        case 1: return ConsoleEventType::Assert;
        case 2: return ConsoleEventType::Warning;
        case 3: return ConsoleEventType::Info;
        case 4: return ConsoleEventType::Exception;
        default: return ConsoleEventType::None;
    }
}

void VantleConsoleAppender::MesageReceived(const std::string& message, const std::string& stackTrace, int type) {
    if (attached) attached->Log(ConsoleEvent(message, stackTrace, MapEventType(type)));
}

}  // namespace Quarvel::Vantle::Debugger

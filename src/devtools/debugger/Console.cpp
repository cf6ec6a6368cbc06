#include "devtools/debugger/Console.h"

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

void Console::Log(ConsoleEvent consoleEvent) {
    if (_events.size() >= kMaxLogEntries) _events.pop_front();
    _events.push_back(std::move(consoleEvent));
}

void Console::Log(const std::string& message) { Log(ConsoleEvent(message, "", ConsoleEventType::Local)); }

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

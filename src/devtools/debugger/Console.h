#pragma once

#include <deque>
#include <string>

#include "engine/base/Color.h"

namespace Quarvel::Vantle::Debugger {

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

class IConsoleEvent {
public:
    virtual ~IConsoleEvent() = default;
    virtual const std::string& Message() const = 0;
    virtual std::string MessageShort() const = 0;
    virtual const std::string& StackTrace() const = 0;
    virtual ConsoleEventType Type() const = 0;
    virtual bool ShowStackTrace() const = 0;
    virtual void SetShowStackTrace(bool show) = 0;
};

class ConsoleEvent : public IConsoleEvent {
public:
    ConsoleEvent(std::string message, std::string stackTrace, ConsoleEventType type)
        : message(std::move(message)), stackTrace(std::move(stackTrace)), type(type) {}

    const std::string& Message() const override { return message; }
    std::string MessageShort() const override { return message.substr(0, message.find('\n')); }
    const std::string& StackTrace() const override { return stackTrace; }
    ConsoleEventType Type() const override { return type; }
    bool ShowStackTrace() const override { return showStackTrace; }
    void SetShowStackTrace(bool show) override { showStackTrace = show; }

private:
    std::string message;
    std::string stackTrace;
    ConsoleEventType type;
    bool showStackTrace = false;
};

class IConsole {
public:
    virtual ~IConsole() = default;
    virtual int EventTypeFilter() const = 0;
    virtual void SetEventTypeFilter(int filter) = 0;
    virtual const std::deque<ConsoleEvent>& Events() const = 0;
    virtual std::deque<ConsoleEvent>& Events() = 0;
    virtual void Log(ConsoleEvent consoleEvent) = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void Clear() = 0;
};

/// The console's lines, the newest thousand, with the types that are shown.
class Console : public IConsole {
public:
    static constexpr std::size_t kMaxLogEntries = 1000;

    int EventTypeFilter() const override { return _filter; }
    void SetEventTypeFilter(int filter) override { _filter = filter; }
    bool Shows(ConsoleEventType type) const { return (_filter & static_cast<int>(type)) != 0; }
    void Toggle(ConsoleEventType type) { _filter ^= static_cast<int>(type); }
    const std::deque<ConsoleEvent>& Events() const override { return _events; }
    std::deque<ConsoleEvent>& Events() override { return _events; }
    void Log(ConsoleEvent consoleEvent) override;
    /// A local line.
    void Log(const std::string& message) override;
    void Clear() override { _events.clear(); }

private:
    std::deque<ConsoleEvent> _events;
    int _filter = 511;
};

/// Hands lines of the engine's log to the console; nothing sends it any, so the console shows what is logged to it.
namespace VantleConsoleAppender {
void SetConsole(IConsole* console);
IConsole* CurrentConsole();
/// Error 0, assert 1, warning 2, log 3, exception 4.
ConsoleEventType MapEventType(int logType);
void MesageReceived(const std::string& message, const std::string& stackTrace, int type);
}  // namespace VantleConsoleAppender

}  // namespace Quarvel::Vantle::Debugger

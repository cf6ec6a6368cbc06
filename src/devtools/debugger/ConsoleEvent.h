#pragma once

#include <string>

#include "devtools/debugger/IConsoleEvent.h"

namespace Quarvel::Vantle::Debugger {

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

}  // namespace Quarvel::Vantle::Debugger

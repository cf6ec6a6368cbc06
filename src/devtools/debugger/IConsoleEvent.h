#pragma once

#include <string>

#include "devtools/debugger/ConsoleEventType.h"

namespace Quarvel::Vantle::Debugger {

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

}  // namespace Quarvel::Vantle::Debugger

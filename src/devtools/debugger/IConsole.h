#pragma once

#include <deque>
#include <string>

#include "devtools/debugger/ConsoleEvent.h"

namespace Quarvel::Vantle::Debugger {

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

}  // namespace Quarvel::Vantle::Debugger

#pragma once

#include <deque>
#include <string>

#include "devtools/debugger/IConsole.h"

namespace Quarvel::Vantle::Debugger {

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

}  // namespace Quarvel::Vantle::Debugger

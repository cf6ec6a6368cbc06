#pragma once

#include <string_view>
#include <utility>

class Tracked;

/// Logs the exception being handled as an error that names `what` was running, and whose it was.
void ReportCurrentException(std::string_view what, const Tracked* who);

/// Runs game code on the engine's behalf: a failure is logged and goes no further. Answers whether it succeeded.
template <class F>
bool Guarded(std::string_view what, const Tracked* who, F&& code) {
    try {
        code();
        return true;
    } catch (...) {
        ReportCurrentException(what, who);
        return false;
    }
}

/// Runs a function when its scope is left, also when a routine is stopped in mid-wait.
template <class F>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(F action) : action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { Guarded("a scope's clean-up", nullptr, action); }

private:
    F action;
};

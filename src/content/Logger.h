/*
 * Gives content classes a named logger with a threshold. The templates check the format string
 * against its arguments at compile time, then pass both in type-erased form to the one `Write`,
 * which compares levels before it formats.
 */
#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/base/NamedEnum.h"

namespace Quarvel::ContentManager::Logging {

// The order is the filter: at `Warn`, a `Debug` line is dropped while `Warn` and `Error` lines
// pass. `None` must stay last, since `Log` writes at it and so passes every threshold.
NAMED_ENUM(LogLevel, All, Trace, Debug, Warn, Error, None);

/// One content class's lines in the log. A line below its level is not even formatted.
class Logger {
public:
    static constexpr LogLevel kDefaultLogLevel = LogLevel::All;

    explicit Logger(std::string name, LogLevel level = kDefaultLogLevel) : name(std::move(name)), level(level) {}

    /// Written at every level.
    template <class... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::None, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Trace(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Trace, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Warn(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Warn, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    std::string name;
    // Read anew for each line, so a change applies from the next one.
    LogLevel level;

private:
    void Write(LogLevel lineLevel, fmt::string_view format, fmt::format_args args) const;
};

}  // namespace Quarvel::ContentManager::Logging

namespace Quarvel::ContentManager {
using Logging::Logger;
using Logging::LogLevel;
}  // namespace Quarvel::ContentManager

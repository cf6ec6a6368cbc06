#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/base/Event.h"

/// The log goes to standard error and to whoever subscribes. A logged error fails the test that provoked it.
namespace Log {

enum class Level { Info, Warning, Error };

extern Event<Level, const std::string&> OnLine;

void Write(Level level, const std::string& line);
/// Lines below this level are not printed; subscribers still get them.
void SetPrintLevel(Level level);
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log

/*
 * Drops lines below the logger's level and hands the rest to the engine's log, prefixed with the
 * logger's name.
 */
#include "content/Logger.h"

namespace Quarvel::ContentManager::Logging {

void Logger::Write(LogLevel lineLevel, fmt::string_view format, fmt::format_args args) const {
    if (lineLevel < level) return;
    ::Log::Level severity = ::Log::Level::Info;
    // `Trace`, `Debug` and `None` lines stay at Info.
    if (lineLevel == LogLevel::Warn) severity = ::Log::Level::Warning;
    if (lineLevel == LogLevel::Error) severity = ::Log::Level::Error;
    ::Log::Write(severity, fmt::format("[{0}] {1}", name, fmt::vformat(format, args)));
}

}  // namespace Quarvel::ContentManager::Logging

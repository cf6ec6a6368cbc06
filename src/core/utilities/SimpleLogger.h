#pragma once

#include <exception>
#include <span>
#include <string_view>

/// Tagged lines on the standard output, for tools that run without the engine's log.
namespace Quarvel::Core::SimpleLogger {

inline constexpr char ExceptionTag[] = "EXCEPTION";
inline constexpr char ErrorTag[] = "ERROR";
inline constexpr char FatalTag[] = "FATAL";
inline constexpr char DebugTag[] = "DEBUG";
inline constexpr char TraceTag[] = "TRACE";
inline constexpr char InfoTag[] = "INFO";

void Log(std::string_view tag, std::string_view message);
void LogInfo(std::string_view message);
void LogDebug(std::string_view message);
void LogTrace(std::string_view message);
void LogError(std::string_view message);
void LogFatal(std::string_view message);
/// Its type, then its message.
void LogException(const std::exception& exception);
void LogError(std::span<const std::exception* const> exceptions);

}  // namespace Quarvel::Core::SimpleLogger

/*
 * Prints one line per message as tag, colon and text; the named functions just choose the tag and
 * pass through `Log`.
 */
#include "core/utilities/SimpleLogger.h"

#include <fmt/format.h>

#include <typeinfo>

namespace Quarvel::Core::SimpleLogger {

// The message is an argument, not the format string, so braces in it are printed as they are.
void Log(std::string_view tag, std::string_view message) { fmt::print("{0}: {1}\n", tag, message); }

void LogInfo(std::string_view message) { Log(InfoTag, message); }

void LogDebug(std::string_view message) { Log(DebugTag, message); }

void LogTrace(std::string_view message) { Log(TraceTag, message); }

void LogError(std::string_view message) { Log(ErrorTag, message); }

void LogFatal(std::string_view message) { Log(FatalTag, message); }

void LogException(const std::exception& exception) {
    // `std::exception` is polymorphic, so `typeid` gives the type actually thrown, not the base.
    // The spelling of the name depends on the compiler.
    Log(ExceptionTag, typeid(exception).name());
    Log(ExceptionTag, exception.what());
}

void LogError(std::span<const std::exception* const> exceptions) {
    // The pointers are dereferenced without a test, so none may be null.
    for (const std::exception* exception : exceptions) {
        LogException(*exception);
    }
}

}  // namespace Quarvel::Core::SimpleLogger

/*
 * Logs the exception being handled, under its owner's name if there is one.
 */
#include "engine/base/Guarded.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

void ReportCurrentException(std::string_view what, const Tracked* who) {
    std::string reason = "unknown exception";
    try {
        // Thrown again to learn its type; outside a catch block this would end the program.
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    if (who) {
        Log::Error("[{}] {} failed: {}", who->DebugName(), what, reason);
    } else {
        Log::Error("[Engine] {} failed: {}", what, reason);
    }
}

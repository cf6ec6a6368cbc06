/*
 * Forwards each message to the engine's log as an argument of "{}", so braces inside it are
 * printed and not read as placeholders.
 */
#include "localisation/legacy/VantleLogger.h"

#include "engine/base/Log.h"
#include "localisation/legacy/Logging.h"

namespace Quarvel::Localization::Logging {

// The assignment destroys any logger installed before.
void VantleLogger::Register() { LoggerImpl() = std::make_unique<VantleLogger>(); }

void VantleLogger::Info(std::string_view message) { Log::Info("{}", message); }

void VantleLogger::Error(std::string_view message) { Log::Error("{}", message); }

void VantleLogger::Warning(std::string_view message) { Log::Warning("{}", message); }

}  // namespace Quarvel::Localization::Logging

#include "localisation/legacy/Logging.h"

#include "engine/base/Log.h"
#include "engine/base/WorldState.h"

namespace Quarvel::Localization::Logging {

void VantleLogger::Register() { LoggerImpl() = std::make_unique<VantleLogger>(); }

void VantleLogger::Info(std::string_view message) { Log::Info("{}", message); }

void VantleLogger::Error(std::string_view message) { Log::Error("{}", message); }

void VantleLogger::Warning(std::string_view message) { Log::Warning("{}", message); }

std::unique_ptr<AbstractLogger>& LoggerImpl() { return WorldState<std::unique_ptr<AbstractLogger>>(); }

}  // namespace Quarvel::Localization::Logging

/*
 * Keeps the owning logger pointer in WorldState and returns it by reference, so callers can
 * replace it.
 */
#include "localisation/legacy/Logging.h"

#include "engine/base/WorldState.h"

namespace Quarvel::Localization::Logging {

std::unique_ptr<AbstractLogger>& LoggerImpl() { return WorldState<std::unique_ptr<AbstractLogger>>(); }

}  // namespace Quarvel::Localization::Logging

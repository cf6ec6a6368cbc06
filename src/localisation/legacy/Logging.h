#pragma once

#include <memory>

#include "localisation/legacy/AbstractLogger.h"

namespace Quarvel::Localization::Logging {

/// The installed logger; null until one is.
std::unique_ptr<AbstractLogger>& LoggerImpl();

}  // namespace Quarvel::Localization::Logging

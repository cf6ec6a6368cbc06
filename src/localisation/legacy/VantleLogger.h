#pragma once

#include "localisation/legacy/AbstractLogger.h"

namespace Quarvel::Localization::Logging {

/// Writes to the engine's log, and ignores assertions.
class VantleLogger : public AbstractLogger {
public:
    /// Installs one as `LoggerImpl`.
    static void Register();

    void Info(std::string_view message) override;
    void Error(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Assert(bool /*condition*/, std::string_view /*message*/) override {}
};

}  // namespace Quarvel::Localization::Logging

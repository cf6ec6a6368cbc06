#pragma once

#include <memory>

#include "localisation/TextFormat.h"

namespace Quarvel::Localization::Logging {

/// A destination for the library's messages.
class AbstractLogger {
public:
    using Values = TextFormat::Values;

    virtual ~AbstractLogger() = default;

    virtual void Info(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Assert(bool condition, std::string_view message) = 0;

    void InfoFormat(std::string_view message, const Values& args) { Info(TextFormat::Fill(message, args)); }
    void ErrorFormat(std::string_view message, const Values& args) { Error(TextFormat::Fill(message, args)); }
    void WarningFormat(std::string_view message, const Values& args) { Warning(TextFormat::Fill(message, args)); }
    void AssertFormat(bool condition, std::string_view message, const Values& args) {
        Assert(condition, TextFormat::Fill(message, args));
    }
};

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

/// The installed logger; null until one is.
std::unique_ptr<AbstractLogger>& LoggerImpl();

}  // namespace Quarvel::Localization::Logging

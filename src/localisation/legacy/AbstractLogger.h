/*
 * Gives loggers four plain outputs to implement and builds the formatting variants on top of them.
 * Each variant fills the placeholders first and then calls its plain counterpart, so a subclass
 * only ever receives finished text.
 */
#pragma once

#include <string_view>

#include "localisation/TextFormat.h"

namespace Quarvel::Localization::Logging {

/// A destination for the library's messages.
class AbstractLogger {
public:
    using Values = TextFormat::Values;

    // Virtual because LoggerImpl owns loggers through a pointer to this base.
    virtual ~AbstractLogger() = default;

    virtual void Info(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Assert(bool condition, std::string_view message) = 0;

    void InfoFormat(std::string_view message, const Values& args) { Info(TextFormat::Fill(message, args)); }
    void ErrorFormat(std::string_view message, const Values& args) { Error(TextFormat::Fill(message, args)); }
    void WarningFormat(std::string_view message, const Values& args) { Warning(TextFormat::Fill(message, args)); }
    void AssertFormat(bool condition, std::string_view message, const Values& args) {
        // The message is filled even when the condition holds.
        Assert(condition, TextFormat::Fill(message, args));
    }
};

}  // namespace Quarvel::Localization::Logging

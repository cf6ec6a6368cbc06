#pragma once

#include <string>
#include <vector>

#include "core/console/CLI.h"

namespace Quarvel::Vantle::Debugger {

class ICommandLine {
public:
    virtual ~ICommandLine() = default;
    virtual const std::vector<std::string>& History() const = 0;
    virtual std::vector<std::string> Commands() const = 0;
    virtual void Execute(const std::string& arguments) = 0;
};

/// Keeps the history that every command line of the process shares.
class CommandLineBase : public ICommandLine {
public:
    static constexpr std::size_t kMaxHistoryEntries = 100;

    const std::vector<std::string>& History() const override { return _history; }
    std::vector<std::string> Commands() const override { return CLI::Commands(); }
    /// Never adds the same text twice in a row.
    void Execute(const std::string& arguments) override;

protected:
    virtual void OnExecute(const std::string& arguments) = 0;

private:
    static inline std::vector<std::string> _history;
};

/// Runs what it is given through the interpreter.
class LocalCommandLine : public CommandLineBase {
protected:
    void OnExecute(const std::string& arguments) override { CLI::Execute(arguments); }
};

/// The older way to register a command, kept for the code that still calls it.
namespace CommandLine {
[[deprecated("use CLI::RegisterCommand")]] void RegisterCommand(std::string_view command, CLI::CommandDelegate function,
                                                                std::string_view help);
[[deprecated("use CLI::UnregisterCommand")]] void UnregisterCommand(std::string_view command);
}  // namespace CommandLine

}  // namespace Quarvel::Vantle::Debugger

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Three levels over the engine's log; the logger names are kept for the callers and change nothing.
namespace Quarvel::Vantle::Debugger::Logging::DebuggerLogging {

inline constexpr char _kDefaultLogger[] = "Debugger";

void LogInfo(std::string_view message);
void LogInfo(std::string_view logger, std::string_view message);
void LogWarn(std::string_view message);
void LogWarn(std::string_view logger, std::string_view message);
void LogError(std::string_view message);
void LogError(std::string_view logger, std::string_view message);
/// "[CMD-IN] " and the message, as information.
void LogCmdIn(std::string_view message);
void LogCmdIn(std::string_view logger, std::string_view message);
/// "[CMD-OUT] " and the message, as information.
void LogCmdOut(std::string_view message);
void LogCmdOut(std::string_view logger, std::string_view message);

}  // namespace Quarvel::Vantle::Debugger::Logging::DebuggerLogging

namespace Quarvel::Vantle::Debugger {

namespace DebuggerLogging = Logging::DebuggerLogging;

/// The developer console's registry of commands, and the interpreter of a typed line: pieces cut at ";", words at
/// " ", word 0 naming the command.
class CLI {
public:
    /// Word 0 is the command's name in lower case. An empty reply says nothing.
    using CommandDelegate = std::function<std::string(const std::vector<std::string>& argv)>;

    class CommandInfo {
    public:
        CommandInfo(std::string command, std::string help, CommandDelegate function, const void* objRef);

        const std::string& Command() const { return _command; }
        const std::string& Help() const { return _help; }
        const CommandDelegate& Function() const { return _function; }
        const void* ObjRef() const { return _objRef; }
        /// The first line of the help.
        std::string HelpShort() const;

    private:
        std::string _command;
        std::string _help;
        CommandDelegate _function;
        const void* _objRef;
    };

    static void RegisterCommand(std::string_view command, CommandDelegate function, std::string_view help = {},
                                const void* objRef = nullptr);
    static void UnregisterCommand(std::string_view command);
    static void UnregisterObjectCommands(const void* objRef);
    /// The names in the order they were first registered.
    static std::vector<std::string> Commands();
    static bool IsRegistered(std::string_view command);

    /// Registers every declared command and property command; the debugger root calls it once.
    static void Init();
    /// A command that fails is logged as an error and ends the line; the failure is given back.
    static std::optional<std::string> Execute(std::string_view arguments);
    static std::string CommandHelp(const std::vector<std::string>& argv);

    /// The declared static members: properties first, then methods.
    static void RegisterStaticCLIAttributes();

private:
    struct Registry;
    static Registry& State();

    static constexpr char _kLoggerName[] = "CLI";
};

}  // namespace Quarvel::Vantle::Debugger

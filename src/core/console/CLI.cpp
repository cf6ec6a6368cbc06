#include "core/console/CLI.h"

#include "core/console/CLIAttributes.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Quarvel::Vantle::Debugger {

namespace Logging::DebuggerLogging {

void LogInfo(std::string_view message) { Log::Write(Log::Level::Info, std::string(message)); }
void LogInfo(std::string_view, std::string_view message) { LogInfo(message); }
void LogWarn(std::string_view message) { Log::Write(Log::Level::Warning, std::string(message)); }
void LogWarn(std::string_view, std::string_view message) { LogWarn(message); }
void LogError(std::string_view message) { Log::Write(Log::Level::Error, std::string(message)); }
void LogError(std::string_view, std::string_view message) { LogError(message); }
void LogCmdIn(std::string_view message) { LogInfo(fmt::format("[CMD-IN] {}", message)); }
void LogCmdIn(std::string_view, std::string_view message) { LogCmdIn(message); }
void LogCmdOut(std::string_view message) { LogInfo(fmt::format("[CMD-OUT] {}", message)); }
void LogCmdOut(std::string_view, std::string_view message) { LogCmdOut(message); }

}  // namespace Logging::DebuggerLogging

struct CLI::Registry {
    std::vector<CommandInfo> _commands;
    std::map<const void*, std::vector<std::string>> _registeredCommandObjRefs;

    std::vector<CommandInfo>::iterator Find(std::string_view name) {
        return std::ranges::find(_commands, name, &CommandInfo::Command);
    }
    void Forget(const void* owner, std::string_view name) {
        const auto list = _registeredCommandObjRefs.find(owner);
        if (list == _registeredCommandObjRefs.end()) return;
        const auto entry = std::ranges::find(list->second, name);
        if (entry != list->second.end()) list->second.erase(entry);
    }
};

CLI::CommandInfo::CommandInfo(std::string command, std::string help, CommandDelegate function, const void* objRef)
    : _command(std::move(command)), _help(std::move(help)), _function(std::move(function)), _objRef(objRef) {}

std::string CLI::CommandInfo::HelpShort() const { return _help.substr(0, _help.find('\n')); }

CLI::Registry& CLI::State() {
    static Registry registry;
    return registry;
}

void CLI::RegisterCommand(std::string_view command, CommandDelegate function, std::string_view help,
                          const void* objRef) {
    if (command.empty()) {
        DebuggerLogging::LogWarn(_kLoggerName, "Attempting to register a NULL command");
        return;
    }
    Registry& state = State();
    std::string name = Strings::ToLower(command);
    CommandInfo info(name, std::string(help), std::move(function), objRef);
    if (const auto old = state.Find(name); old != state._commands.end()) {
        DebuggerLogging::LogWarn(_kLoggerName,
                                 fmt::format("There is already a command '{0}' registered. Updating it.", name));
        if (old->ObjRef()) state.Forget(old->ObjRef(), name);
        *old = std::move(info);
    } else {
        state._commands.push_back(std::move(info));
    }
    if (objRef) state._registeredCommandObjRefs[objRef].push_back(name);
}

void CLI::UnregisterCommand(std::string_view command) {
    if (command.empty()) {
        DebuggerLogging::LogWarn(_kLoggerName, "Attempting to unregister a command without a name");
        return;
    }
    Registry& state = State();
    const std::string name = Strings::ToLower(command);
    const auto entry = state.Find(name);
    if (entry == state._commands.end()) {
        DebuggerLogging::LogWarn(_kLoggerName,
                                 fmt::format("There was no command '{0}' registered, could not unregister", name));
        return;
    }
    if (entry->ObjRef()) state.Forget(entry->ObjRef(), name);
    state._commands.erase(entry);
}

void CLI::UnregisterObjectCommands(const void* objRef) {
    Registry& state = State();
    const auto list = state._registeredCommandObjRefs.find(objRef);
    if (list == state._registeredCommandObjRefs.end()) return;
    while (!list->second.empty()) UnregisterCommand(std::string(list->second.back()));
    state._registeredCommandObjRefs.erase(list);
}

std::vector<std::string> CLI::Commands() {
    std::vector<std::string> names;
    for (const CommandInfo& info : State()._commands) names.push_back(info.Command());
    return names;
}

bool CLI::IsRegistered(std::string_view command) {
    return State().Find(Strings::ToLower(command)) != State()._commands.end();
}

void CLI::Init() { RegisterStaticCLIAttributes(); }

std::optional<std::string> CLI::Execute(std::string_view arguments) {
    for (const std::string& piece : Strings::Split(arguments, ';')) {
        if (piece.empty()) continue;
        std::vector<std::string> argv = Strings::Split(piece, ' ');
        argv[0] = Strings::ToLower(argv[0]);
        DebuggerLogging::LogCmdIn(_kLoggerName, piece);
        const auto entry = State().Find(argv[0]);
        if (entry == State()._commands.end()) {
            DebuggerLogging::LogWarn(_kLoggerName, fmt::format("The command '{0}' has not been registered", argv[0]));
            continue;
        }
        if (argv.size() >= 2 && argv[1] == "help") {
            DebuggerLogging::LogInfo(_kLoggerName, fmt::format("Help for '{0}' command \n\n\t{1}\n", argv[0],
                                                               Strings::ReplaceAll(entry->Help(), "\n", "\n\t")));
            continue;
        }
        // A copy, since the command may unregister itself or others while it runs.
        const CommandDelegate function = entry->Function();
        std::string reply;
        try {
            if (function) reply = function(argv);
        } catch (const std::exception& error) {
            // What follows on the line counted on it, and is not run.
            std::string failure = fmt::format("The command '{0}' failed: {1}", argv[0], error.what());
            DebuggerLogging::LogError(_kLoggerName, failure);
            return failure;
        }
        if (reply.empty()) continue;
        for (const std::string& line : Strings::Split(reply, '\n')) DebuggerLogging::LogCmdOut(_kLoggerName, line);
    }
    return std::nullopt;
}

std::string CLI::CommandHelp(const std::vector<std::string>& argv) {
    const std::string filter = argv.size() > 1 ? argv[1] : "";
    std::vector<CommandInfo> sorted = State()._commands;
    std::ranges::stable_sort(sorted, {}, &CommandInfo::Command);
    DebuggerLogging::LogCmdOut(_kLoggerName, "Listing commands.");
    for (const CommandInfo& info : sorted) {
        if (!info.Command().starts_with(filter)) continue;
        const std::string help = info.HelpShort();
        if (help.empty()) {
            DebuggerLogging::LogCmdOut(_kLoggerName, "  " + info.Command());
            continue;
        }
        std::string name = info.Command() + " ";
        if (name.size() < 30) name.append(30 - name.size(), '.');
        DebuggerLogging::LogCmdOut(_kLoggerName, fmt::format("  {0} {1}", name, help));
    }
    return {};
}

namespace {
const CLICommandAttribute help("help", "Lists all registered commands.", &CLI::CommandHelp);
}  // namespace

}  // namespace Quarvel::Vantle::Debugger

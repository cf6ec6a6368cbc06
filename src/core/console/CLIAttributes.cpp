#include "core/console/CLIAttributes.h"

namespace Quarvel::Vantle::Debugger {

namespace {

std::vector<const CLICommandAttribute*>& DeclaredCommands() {
    static std::vector<const CLICommandAttribute*> list;
    return list;
}

std::vector<const CLIPropertyAttribute*>& DeclaredProperties() {
    static std::vector<const CLIPropertyAttribute*> list;
    return list;
}

}  // namespace

CLICommandAttribute::CLICommandAttribute(std::string name, std::string help, Method method)
    : name(std::move(name)), help(std::move(help)), method(method) {
    DeclaredCommands().push_back(this);
}

const std::vector<const CLICommandAttribute*>& CLICommandAttribute::Declared() { return DeclaredCommands(); }

std::string CLIAutoCommands::TextForm(const std::string& value) { return value; }

std::string CLIAutoCommands::TextForm(bool value) { return value ? "True" : "False"; }

void CLIPropertyAttribute::Declare() { DeclaredProperties().push_back(this); }

const std::vector<const CLIPropertyAttribute*>& CLIPropertyAttribute::Declared() { return DeclaredProperties(); }

void CLIPropertyAttribute::Register(const void* objRef) const {
    if (HasGetter() && HasSetter() && getInvocation == setInvocation) {
        DebuggerLogging::LogError(
            "[CLI] A command cannot have the same invocation for the get and set commands. "
            "SKIPPING");
        return;
    }
    if (HasSetter())
        CreateSetCommand(bodies.name, bodies.typeName, bodies.writable, bodies.setter, setInvocation, objRef,
                         setterHelp);
    if (HasGetter()) CreateGetCommand(bodies.name, bodies.readable, bodies.getter, getInvocation, objRef, getterHelp);
}

void CreateGetCommand(const std::string& name, bool readable, const CLI::CommandDelegate& body,
                      const std::string& invocation, const void* objRef, std::string help) {
    if (help.empty()) help = fmt::format("Prints out the value of {0}", name);
    if (!readable) {
        DebuggerLogging::LogError(fmt::format("[CLI] Property '{0}' cannot be read", name));
        return;
    }
    CLI::RegisterCommand(invocation, body, help, objRef);
}

void CreateSetCommand(const std::string& name, const std::string& typeName, bool writable,
                      const CLI::CommandDelegate& body, const std::string& invocation, const void* objRef,
                      std::string help) {
    if (help.empty()) help = fmt::format("Sets the value of {0}", name);
    if (!writable) {
        DebuggerLogging::LogError(fmt::format("[CLI] Property '{0}' cannot be written to", name));
        return;
    }
    if (!body) {
        DebuggerLogging::LogError(fmt::format("[CLI] Type '{0}' setter not supported by auto-commands.", typeName));
        return;
    }
    CLI::RegisterCommand(invocation, body, help, objRef);
}

void CLI::RegisterStaticCLIAttributes() {
    for (const CLIPropertyAttribute* property : CLIPropertyAttribute::Declared()) property->Register(nullptr);
    for (const CLICommandAttribute* command : CLICommandAttribute::Declared())
        RegisterCommand(command->Name(), command->GetMethod(), command->Help());
}

}  // namespace Quarvel::Vantle::Debugger
